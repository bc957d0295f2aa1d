alias -l pct return $round($calc($1 / $2 * 100),1) $+ %
alias stats {
  var %total = 0, %i = 1, %n = $numtok($1-,32)
  while (%i <= %n) {
    inc %total $gettok($1-,%i,32)
    inc %i
  }
  var %mean = $calc(%total / %n)
  var %sq = 0, %i = 1
  while (%i <= %n) {
    %sq = $calc(%sq + ($gettok($1-,%i,32) - %mean) ^ 2)
    inc %i
  }
  echo -a mean %mean deviation $sqrt($calc(%sq / %n)) share $pct(%total,1000)
  echo -a hex $base(255,10,16) size $bytes(%total,3).suf rounded $round(3.14159,2)
  echo -a minus $calc(-%mean) product $calc($1 * -1) modulo $calc(10 % 3) power $calc(%n ^ 2)
  echo -a double $regsubex($1-,/(\d+)/g,$calc(\1 * 2))
  echo -a when $asctime($ctime,yyyy-mm-dd HH:nn:ss) $fulldate
}
alias checks {
  if ($istok(%list,$nick,44)) { echo -a listed }
  if (!$window(@x)) window -e @x
  if ($me isop #) && ($nick !isop #) echo -a i can kick
  if ((%a) || (%b)) echo -a one of them
  if (%a == $null) && (!%b) { echo -a neither }
  elseif ($regex($1,/^\d+$/)) echo -a number
  if ($1 isnum 1-10) echo -a small
  if ($nick isin %users) || (%x iswm $1) echo -a matched
  if ($sock(x).status == active) echo -a connected
  if ($len($1) > 3 && $left($1,1) == $chr(35)) echo -a long channel
  if (%a != %b) || (%a !== %b) || (!%a) echo -a differs
  if ($1- == $null) return
  while ($read(file.txt,n,%i) != $null) { echo -a $v1 | inc %i }
  if ($exists($mircdir $+ x.txt)) echo -a exists
  if ($hget(t,$1).unset) echo -a unset item
  noop $hfind(t,*,0,w,echo -a $1)
  filter -fk file.txt show *
  echo -a $+($chr(3),4,red,$chr(3)) $+ $chr(15)
  %x = $1 $+ $2
  %y = %y + 1
  inc -c %z
  set -e %keep 1
  unset %tmp.*
  hadd -mu60 cache $1 $2-
  var %a $1
  goto end
  :end
  return $iif(%a,$v1,none)
}
alias http.get {
  sockclose http.get
  sockopen -e http.get $1 443
  sockmark http.get $2
}
on *:SOCKOPEN:http.get:{
  sockwrite -nt $sockname GET $sock($sockname).mark HTTP/1.0
  sockwrite -nt $sockname Host: $sock($sockname).addr
  sockwrite -nt $sockname User-Agent: mIRC/ $+ $version
  sockwrite -n $sockname
}
on *:SOCKREAD:http.get:{
  var %h
  sockread %h
  while ($sockbr) {
    if (%h == $null) { set %http.body 1 | break }
    if (HTTP/* iswm %h) echo -a status $gettok(%h,2,32)
    sockread %h
  }
  if (%http.body) {
    sockread &body
    bwrite http.out -1 -1 &body
    echo -a got $bvar(&body,0) bytes $bvar(&body,1,10).text
    btrunc http.out 0
    bunset &body
  }
}
