; webreader.mrc - reads the title of web pages posted in a channel
; over a plain socket, following one redirect
on $*:TEXT:/(https?:\/\/[^\s]+)/Si:#:{
  if ($($+(%,wr.flood.,$chan),2)) return
  set -u5 %wr.flood. $+ $chan 1
  webreader.get $chan $regml(1)
}
alias webreader.get {
  var %url = $2, %host = $gettok(%url,2,47), %path = / $+ $gettok(%url,3-,47)
  var %sock = wr. $+ $ticks $+ . $+ $r(1,999)
  if ($left(%url,5) == https) sockopen -e %sock %host 443
  else sockopen %sock %host 80
  sockmark %sock $1 %host %path
}
on *:SOCKOPEN:wr.*:{
  if ($sockerr) { echo -s [webreader] $sockname failed: $sock($sockname).wsmsg | return }
  tokenize 32 $sock($sockname).mark
  sockwrite -nt $sockname GET $3 HTTP/1.0
  sockwrite -nt $sockname Host: $2
  sockwrite -nt $sockname User-Agent: mIRC/ $+ $version
  sockwrite -nt $sockname $crlf
}
on *:SOCKREAD:wr.*:{
  if ($sockerr) return
  var %line
  sockread %line
  while ($sockbr) {
    if ($regex(%line,/^Location: (\S+)/i)) && (!$hget(wr,$sockname)) {
      hadd -mu30 wr $sockname 1
      webreader.get $gettok($sock($sockname).mark,1,32) $regml(1)
      sockclose $sockname
      return
    }
    if (<title> isin %line) {
      var %title = $regsubex(%line,/.*<title>(.*?)<\/title>.*/i,\1)
      msg $gettok($sock($sockname).mark,1,32) Title: $iif($len(%title) > 80,$left(%title,77) $+ ...,%title)
      sockclose $sockname
      return
    }
    sockread %line
  }
}
on *:SOCKCLOSE:wr.*:echo -s [webreader] $sockname closed after $bytes($sock($sockname).rcvd).suf
alias webreader.binary {
  ; read a reply as binary and count its lines
  bset -t &req 1 GET / HTTP/1.0 $+ $crlf $+ $crlf
  if ($bvar(&req,0) > 0) echo -a request is $bvar(&req,0) bytes, $bfind(&req,1,13 10) to the first line end
  bunset &req
}
on *:SOCKREAD:wrbin.*:{
  sockread -f 4096 &chunk
  if ($sockbr == 0) return
  bwrite $qt($+($scriptdir,dl\,$sockname,.part)) -1 -1 &chunk
  echo -s got $sockbr bytes, $bvar(&chunk,1-10) ... $bvar(&chunk,1,20).text
}
