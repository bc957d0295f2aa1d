; seen.mrc - remembers when nicks were last seen
on *:START:{
  hmake seen 1000
  if ($isfile(seen.hsh)) hload seen seen.hsh
}
on *:EXIT:hsave -o seen seen.hsh
on *:DISCONNECT:hsave -o seen seen.hsh
alias -l seen.add hadd -m seen $1 $ctime $2 $3-
on *:JOIN:#:seen.add $nick joining $chan
on *:PART:#:seen.add $nick leaving $chan $1-
on *:QUIT:seen.add $nick quitting $1-
on *:NICK:{
  seen.add $nick changing nick to $newnick
  seen.add $newnick changing nick from $nick
}
on *:KICK:#:seen.add $knick being kicked from $chan by $nick ( $+ $1- $+ )
on *:TEXT:!seen *:#:{
  if ($2 == $me) { msg $chan I'm right here! | return }
  if ($2 ison $chan) { msg $chan $2 is right here. | return }
  var %data = $hget(seen,$2)
  if (!%data) {
    var %match = $hfind(seen,$2 $+ *,1,w)
    if (%match) msg $chan I haven't seen $2 $+ , but I saw %match $duration($calc($ctime - $gettok($hget(seen,%match),1,32))) ago.
    else msg $chan I have never seen $2 $+ .
    return
  }
  msg $chan $2 was last seen $gettok(%data,2-,32) $duration($calc($ctime - $gettok(%data,1,32))) ago.
}
alias seenstats {
  echo -a * $hget(seen,0).item nicks in the seen table.
  var %i = 1, %old = 0
  while ($hget(seen,%i).item) {
    if ($calc($ctime - $gettok($hget(seen,%i).data,1,32)) > 2592000) inc %old
    inc %i
  }
  echo -a * %old of them not seen for 30 days.
  if ($hfind(seen,*bot*,0,w) > 0) echo -a * $v1 bots among them.
}
alias seenpurge {
  var %i = $hget(seen,0).item
  while (%i > 0) {
    var %item = $hget(seen,%i).item
    if ($calc($ctime - $gettok($hget(seen,%item),1,32)) > 2592000) hdel seen %item
    dec %i
  }
  hsave -o seen seen.hsh
}
