; tools.mrc - greetings, protection, raws, ctcps and menus
#autogreet on
on !*:JOIN:#:{
  if ($nick == $me) return
  if (%greet. [ $+ [ $chan ] ] == off) return
  .notice $nick Welcome to $chan $+ , $nick $+ !
}
#autogreet end
#antiidle off
on *:TEXT:*:?:set -u300 %idle.last $ctime
on *:ACTION:*:#:set -u300 %idle.last $ctime
#antiidle end
on ^*:NOTICE:*:*:{
  if (*spam* iswm $1-) { haltdef | echo -s Blocked notice from $nick }
}
on &*:TEXT:*:#:echo -s secure text from $nick
on @*:JOIN:#:if ($nick == somebot) mode $chan +o $nick
on $*:TEXT:/^!(op|deop|voice)\s+(\S+)$/Si:#:{
  if ($nick !isop $chan) return
  if ($regml(1) == op) mode $chan +o $regml(2)
  elseif ($regml(1) == deop) mode $chan -o $regml(2)
  else mode $chan +v $regml(2)
}
raw 332:*:echo -s Topic for $2 is: $3-
raw 333:*:echo -s Topic set by $3 at $asctime($4)
raw 366:*:{
  echo -s End of names for $2
  haltdef
}
raw *:*:if ($numeric == 433) { nick $me $+ _ }
ctcp *:VERSION:*:{
  .ctcpreply $nick VERSION MyScript 1.0
  halt
}
ctcp *:PING:?:.ctcpreply $nick PING $1-
ctcp *:TIME:#,?:.ctcpreply $nick TIME $fulldate
on *:SIGNAL:announce:{
  var %i = 1
  while ($chan(%i)) {
    msg $v1 $1-
    inc %i
  }
}
on *:CONNECT:{
  if (%autojoin) join %autojoin
  .timerkeepalive 0 300 raw -q PING :keepalive
}
menu nicklist {
  Whois:whois $$1
  -
  Control
  .Op:mode # +o $$1
  .Deop:mode # -o $$1
  .Voice:mode # +v $$1
  .Kick
  ..Plain:kick # $$1
  ..With reason:kick # $$1 $$?="Reason:"
  .Ban:ban -k # $$1 2 Banned
  $iif($group(#autogreet) == on,Greet off,Greet on):{
    if ($group(#autogreet) == on) .disable #autogreet
    else .enable #autogreet
  }
}
menu channel {
  Channel modes:channel
  Topic:topic # $$?="New topic:"
  -
  Greeting
  .On:set %greet. $+ # on
  .Off:set %greet. $+ # off
}
menu status {
  Reconnect:server
  Quit:quit Bye
}
menu query {
  Info:uwho $1
  Ignore:ignore $$1 | closemsg $$1
}
menu @clock,@log {
  Clear:clear
}
