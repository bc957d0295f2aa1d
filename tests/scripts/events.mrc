; events.mrc - a tour of the events a protection script listens to
on 2:TEXT:*:#:{
  if ($nick isop $chan) return
  if ($len($1-) > 300) && ($me isop $chan) kick $chan $nick Too long
}
on +op:TEXT:!topic *:#:topic $chan $2-
on !1:JOIN:#chan1,#chan2:.notice $nick Welcome!
on *:NOTICE:*:?:echo -s Notice from $nick $+ : $1-
on *:ACTION:*:*:if ($me isin $1-) echo -a * $nick mentioned you in $iif($chan,$v1,a query)
on *:CTCPREPLY:PING*:echo -s Ping reply from $nick: $calc($ctime - $2) seconds
on *:SNOTICE:*:if (*connecting* iswm $1-) echo @snotices $1-
on *:USERMODE:echo -s Your modes are now $usermode
on *:RAWMODE:#:echo $chan Mode change: $1-
on *:BAN:#:if ($banmask iswm $address($me,5)) mode $chan -b $banmask
on *:OP:#:if ($opnick == $me) echo $chan * You are op now
on *:DEOP:#:if ($opnick == $me) && ($nick != ChanServ) echo $chan * Deopped by $nick
on *:TOPIC:#:set %topic. $+ $chan $1-
on *:INVITE:#:if ($istok(%autojoin,$chan,44)) join $chan
on *:KICK:#:if ($knick == $me) { .timer 1 5 join $chan | echo -s Kicked from $chan by $nick }
on *:FILERCVD:*.txt:echo -s Received $nopath($filename)
on *:HOTLINK:*:*:if ($hotlink(word) == $null) return
on *:TABCOMP:*:echo -a tab pressed in $target
on *:APPACTIVE:if ($appactive) echo -a back
on *:MP3END:echo -a song over
on *:SOCKLISTEN:listener:sockaccept client. $+ $ticks
on *:UDPREAD:beacon:sockread -f &data | echo -a $bvar(&data,1-).text
on *:LOGON:*:echo -s Logging on to $server
on *:PING:echo -s ping
on *:PONG:echo -s pong
on *:SERVEROP:#:echo $chan Server op by $nick
on *:WALLOPS:*:echo -s Wallops: $1-
on *:ERROR:*:echo -s Error: $1-
on *:DNS:echo -a $dns(0) results for $dns(1)
on *:CHAT:*:msg =$nick I got: $1-
on *:SERV:*:echo -a fserve: $1-
on *:DCCSERVER:send:echo -s dcc server send
on *:DIALOG:opts:edit:5:echo -a typed $did(5)
on *:DIALOG:opts:mouse:*:echo -a mouse at $mouse.x $mouse.y
on *:DIALOG:opts:uclick:1,2,3:echo -a released $did
on *:DIALOG:opts:rclick:10-15:echo -a right click on $did
on *:DIALOG:opts:drop:*:echo -a dropped on $did
on *:DIALOG:opts:*:*:{
  if ($devent == init) did -a $dname 5 $me
  elseif ($devent == close) unset %opts.*
}
on ^*:OPEN:?:*:{
  if ($nick !isnotify) { echo -s Query from $nick blocked | halt }
}
on *:OPEN:=:echo -a DCC chat opened with $nick
on *:CLOSE:?:echo -a closed query with $nick
on *:KEYUP:@game:*:if ($keyval == 27) window -c @game
on *:VCMD:open *:*:echo -a voice command
on *:NICK:if ($nick == $me) echo -s You are now $newnick
on *:QUIT:echo -s $nick quit ( $+ $1- $+ )
on *:CONNECTFAIL:echo -s Could not connect: $1-
on *:DISCONNECT:.timerreconnect 1 60 server
on *:UNOTIFY:echo -s $nick left IRC
on *:NOTIFY:echo -s $nick is on IRC
on *:SIGNAL:*:echo -s signal $signal with $1-
on *:MODE:#:echo $chan channel modes $1-
on *:SERVERMODE:#:echo $chan server set $1-
on *:VOICE:#:if ($vnick == $me) echo $chan voiced
on *:HELP:#:echo $chan halfop
on *:PART:#:if ($nick == $me) hfree -w $+(chan.,$chan,*)
on *:TEXT:$(* $+ $me $+ *):#:echo -a $nick highlighted you
on $*:TEXT:m/^!(\w+)(?:\s+(.*))?$/Si:#:{
  var %cmd = $regml(1), %args = $regml(2)
  if ($isalias(cmd. $+ %cmd)) cmd. $+ %cmd $nick %args
}
ctcp 1:*:?:echo -s CTCP $1 from $nick
ctcp *:DCC CHAT*:*:if ($nick !isnotify) halt
raw 005:*:if ($wildtok($1-,NETWORK=*,1,32)) set %network $gettok($v1,2,61)
raw 352:*:haltdef
raw KICK:*:echo -s raw kick $1-
