; ircbot.mrc - a small bot that lives on its own socket
on *:START:if (%bot.server) bot.connect
on *:UNLOAD:{
  sockclose bot
  unset %bot.*
}
alias bot.connect {
  if ($sock(bot)) sockclose bot
  sockopen bot $iif(%bot.server,$v1,irc.example.org) $iif(%bot.port,$v1,6667)
  echo -s * Bot: connecting to $sock(bot).addr
}
alias -l bot.send {
  if (!$sock(bot)) return
  sockwrite -nt bot $1-
  if (%bot.debug) echo @bot -> $1-
}
on *:SOCKOPEN:bot:{
  if ($sockerr > 0) { echo -s * Bot: $sock(bot).wsmsg | return }
  bot.send NICK $iif(%bot.nick,$v1,Botty)
  bot.send USER botty 0 * :$iif(%bot.real,$v1,A small bot)
}
on *:SOCKREAD:bot:{
  if ($sockerr > 0) return
  var %line
  sockread %line
  while ($sockbr) {
    tokenize 32 %line
    if ($1 == PING) bot.send PONG $2
    elseif ($2 == 001) {
      var %i = 1
      while ($gettok(%bot.chans,%i,44)) {
        bot.send JOIN $v1
        inc %i
      }
    }
    elseif ($2 == PRIVMSG) && ($4 == :!uptime) bot.send PRIVMSG $3 :Up for $duration($calc($ctime - %bot.started))
    elseif ($2 == 433) bot.send NICK $+($gettok($1-,4,32),_)
    sockread %line
  }
}
on *:SOCKCLOSE:bot:{
  echo -s * Bot: disconnected, retrying in 30 seconds
  .timerbot.retry 1 30 bot.connect
}
alias bot.log {
  ; keeps the last lines in a binary variable and writes them out
  bread $qt($mircdirbot.log) 0 $file($mircdirbot.log).size &log
  bset -t &log $calc($bvar(&log,0) + 1) $asctime(HH:nn:ss) $1- $+ $crlf
  if ($bvar(&log,0) > 65536) {
    bcopy -c &tail 1 &log $calc($bvar(&log,0) - 32767) 32768
    bwrite -c $qt($mircdirbot.log) 0 -1 &tail
  }
  else bwrite -c $qt($mircdirbot.log) 0 -1 &log
}
alias bot.readconf {
  if (!$isfile(bot.ini)) return
  set %bot.server $readini(bot.ini,n,server,host)
  set %bot.port $readini(bot.ini,n,server,port)
  set %bot.chans $readini(bot.ini,n,server,channels)
  var %n = $ini(bot.ini,nicks,0)
  while (%n > 0) {
    set %bot.nick. $+ %n $readini(bot.ini,n,nicks,$ini(bot.ini,nicks,%n))
    dec %n
  }
}
