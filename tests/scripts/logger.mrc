; logger.mrc - writes what happens in channels to one file a day
alias -l log.file return $+($mircdir,logs\,$network,\,$asctime(yyyy-mm-dd),.log)
alias -l log.stamp return $asctime($ctime,[HH:nn:ss])
alias -l log.write {
  if (!$isdir($nofile($log.file))) mkdir $qt($nofile($log.file))
  write $qt($log.file) $log.stamp $strip($1-)
}
on *:TEXT:*:#:log.write $chan < $+ $nick $+ > $1-
on *:ACTION:*:#:log.write $chan * $nick $1-
on *:JOIN:#:log.write $chan --> $nick ( $+ $address $+ ) joined
on *:PART:#:log.write $chan <-- $nick left $iif($1-,( $+ $1- $+ ))
on *:QUIT:log.write * <-- $nick quit ( $+ $1- $+ )
on *:KICK:#:log.write $chan <-- $knick was kicked by $nick ( $+ $1- $+ )
on *:NICK:log.write * --- $nick is now $newnick
alias log.today {
  var %f = $log.file
  if (!$isfile(%f)) { echo -a * Nothing logged today | return }
  echo -a * $lines(%f) lines in $nopath(%f) ( $+ $bytes($file(%f).size,k).suf $+ ), last written $asctime($file(%f).mtime,dddd dd mmmm yyyy HH:nn)
  echo -a * Started $asctime($file(%f).ctime,h:nn tt) $+ , $duration($calc($ctime - $file(%f).ctime)) ago
}
alias log.rotate {
  var %i = 1, %days = $iif($1 isnum,$1,30), %dir = $+($mircdir,logs\,$network,\)
  while ($findfile(%dir,*.log,%i)) {
    var %f = $v1
    if ($calc(($ctime - $file(%f).mtime) / 86400) > %days) {
      .remove $qt(%f)
      echo -a * Removed $nopath(%f) (older than %days days)
      continue
    }
    inc %i
  }
}
alias log.search {
  if ($0 < 1) { echo -a * /log.search <text> | return }
  var %f = $log.file, %n = $read(%f,nw,* $+ $1- $+ *), %ln = $readn
  if (%n) echo -a * Line %ln $+ : %n
  else echo -a * $qt($1-) not found in $nopath(%f)
  echo -a * Week $asctime(ww) of $asctime(yyyy) $+ , $asctime($calc($ctime + 86400),ddd) tomorrow, UTC $asctime($gmt,HH:nn)
}
