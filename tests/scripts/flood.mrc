; flood.mrc - channel flood protection
on *:LOAD:{
  set %fp.lines 5
  set %fp.secs 3
  set %fp.exempt #help,#ops
}
on @*:TEXT:*:#:{
  if ($istok(%fp.exempt,$chan,44)) || ($nick isop $chan) return
  var %key = $+($cid,.,$chan,.,$nick)
  hinc -mu $+ %fp.secs fp %key
  if ($hget(fp,%key) >= %fp.lines) {
    hdel fp %key
    inc -u60 %fp.warn. [ $+ [ $nick ] ]
    if (%fp.warn. [ $+ [ $nick ] ] > 1) {
      ban -ku600 $chan $nick 2 Flooding ( $+ %fp.lines lines in %fp.secs $+ s)
    }
    else {
      notice $nick Please slow down, $nick $+ . Next time you will be kicked.
    }
  }
  if ($len($1-) > 200) && ($regex($1-,/(.)\1{9,}/)) kick $chan $nick Repeating characters
  if ($count($1-,$chr(3)) > 20) || ($calc($len($strip($1-)) / $len($1-) * 100) < 50) {
    kick $chan $nick Too many colours
  }
}
on @*:JOIN:#:{
  inc -u3 %fp.join. [ $+ [ $chan ] ]
  if (%fp.join. [ $+ [ $chan ] ] >= 5) && (!$istok($chan($chan).mode,i,32)) {
    mode $chan +i
    .timer $+ fp.unlock. $+ $chan 1 60 mode $chan -i
    echo $chan *** Join flood: channel locked for a minute
  }
  if ($($+(%,fp.clone.,$site),2) >= 3) ban -u300 $chan $nick 2
  inc -u10 %fp.clone. $+ $site
}
on *:CTCPREPLY:*:{
  inc -u5 %fp.ctcp
  if (%fp.ctcp > 4) && (!$window(@ctcpflood)) {
    .ignore -tu30 *!*@*
    window -n @ctcpflood
    aline @ctcpflood $timestamp CTCP flood from $nick ( $+ $address $+ ): $1-
  }
}
alias fp.status {
  var %i = 1, %n = $hget(fp,0).item
  echo -a Flood table: %n entries
  while (%i <= %n) {
    echo -a $hget(fp,%i).item = $hget(fp,%i).data
    inc %i
  }
  if (!%n) echo -a The table is empty.
}
