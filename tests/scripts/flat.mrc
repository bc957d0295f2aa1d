; flat.mrc - a greeter and a quote keeper, written without indentation
on *:LOAD:{
if (!$hget(quotes)) hmake quotes 10
if ($isfile(quotes.hsh)) hload quotes quotes.hsh
echo -a * Quotes loaded: $hget(quotes,0).item
}
on *:JOIN:#:{
if ($nick == $me) {
echo -a * Joined $chan
return
}
if ($hget(quotes,greet. $+ $chan)) {
.notice $nick $v1
}
}
on *:TEXT:!quote*:#:{
var %n = $hget(quotes,0).item
if (%n == 0) {
msg # No quotes yet.
return
}
var %i = $iif($2 isnum 1- $+ %n,$2,$rand(1,%n))
msg # Quote %i of %n $+ : $hget(quotes,%i).data
}
on *:TEXT:!addquote *:#:{
if ($nick !isop #) {
.notice $nick Only ops may add quotes.
halt
}
hadd quotes $calc($hget(quotes,0).item + 1) $2-
hsave quotes quotes.hsh
msg # Added quote $hget(quotes,0).item
}
alias greet {
if ($0 < 2) {
echo -a Usage: /greet #channel message
return
}
hadd quotes greet. $+ $1 $2-
echo -a * Greeting for $1 set.
}
alias quotes.list {
var %i = 1
while (%i <= $hget(quotes,0).item) {
echo -a %i $+ : $hget(quotes,%i).data
inc %i
}
}
menu channel {
Quotes
.Random:msg # $hget(quotes,$rand(1,$hget(quotes,0).item)).data
.List:quotes.list
.Greeting...:greet # $$?="Greeting for this channel:"
}
on *:EXIT:{
hsave quotes quotes.hsh
}
