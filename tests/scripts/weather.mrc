; ---------------------------------------------------------------
; weather.mrc - fetches a forecast over a plain socket
; usage: !weather <city> in a channel, /weather <city> locally
; ---------------------------------------------------------------
on *:LOAD:{
  if (!$hget(weather)) hmake weather 50
  if ($isfile($scriptdirweather.hsh)) hload weather $qt($scriptdirweather.hsh)
  echo -a * Weather script loaded.
}
on *:EXIT:if ($hget(weather)) hsave -o weather $qt($scriptdirweather.hsh)

alias weather {
  if (!$1) { echo -a * Usage: /weather <city> | halt }
  var %sock = weather. $+ $ticks
  sockopen %sock api.example.org 80
  sockmark %sock $active $replace($1-,$chr(32),+)
}

on $*:TEXT:/^!weather\s+(.+)$/i:#:{
  if ($($+(%,wflood.,$nick),2)) halt
  set -u10 %wflood. $+ $nick 1
  var %sock = weather. $+ $ticks
  sockopen %sock api.example.org 80
  sockmark %sock $chan $replace($regml(1),$chr(32),+)
}

on *:SOCKOPEN:weather.*:{
  if ($sockerr) {
    echo -a * Could not reach the weather service ( $+ $sock($sockname).wsmsg $+ )
    return
  }
  var %city = $gettok($sock($sockname).mark,2,32)
  sockwrite -n $sockname GET /forecast?q= $+ %city HTTP/1.1
  sockwrite -n $sockname Host: api.example.org
  sockwrite -n $sockname Connection: close
  sockwrite -n $sockname $crlf
}

on *:SOCKREAD:weather.*:{
  if ($sockerr) return
  sockread -f &data
  while ($sockbr) {
    bset -t &all $calc($bvar(&all,0) + 1) $bvar(&data,1-).text
    sockread -f &data
  }
  var %pos = $bfind(&all,1,temp).text
  if (%pos) {
    var %temp = $gettok($bvar(&all,$calc(%pos + 7),8).text,1,44)
    hadd -m weather $gettok($sock($sockname).mark,2,32) %temp
  }
}

on *:SOCKCLOSE:weather.*:{
  var %target = $gettok($sock($sockname).mark,1,32), %city = $gettok($sock($sockname).mark,2,32)
  if ($hget(weather,%city) != $null) {
    if ($left(%target,1) == $chr(35)) msg %target Weather for $replace(%city,+,$chr(32)) $+ : $v1 $+ °C
    else echo -a * $replace(%city,+,$chr(32)) $+ : $hget(weather,%city) $+ °C
  }
  else echo -a * No forecast for %city
}
