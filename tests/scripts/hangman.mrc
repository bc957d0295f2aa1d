; hangman.mrc - a word game for a channel, with tokens everywhere
on *:TEXT:!hangman*:#:{
  if ($hget(hm,$chan)) { msg $chan A game is already running: $hm.show($chan) | return }
  var %words = mirc script socket window dialog variable identifier token
  tokenize 32 %words
  var %word = $ $+ $rand(1,$0)
  %word = $(%word,2)
  hadd -m hm $chan %word
  hadd hm $chan $+ .guessed $null
  hadd hm $chan $+ .misses 0
  msg $chan New game: $hm.show($chan) ( $+ $len(%word) letters)
}
on *:TEXT:!guess *:#:{
  if (!$hget(hm,$chan)) return
  var %word = $v1, %l = $lower($2), %guessed = $hget(hm,$chan $+ .guessed)
  if ($len(%l) != 1) || (%l !isletter) { notice $nick One letter, please. | return }
  if ($istok(%guessed,%l,32)) { notice $nick $qt(%l) was guessed already. | return }
  hadd hm $chan $+ .guessed $addtok(%guessed,%l,32)
  if (%l !isin %word) {
    hinc hm $chan $+ .misses
    if ($hget(hm,$chan $+ .misses) >= 6) {
      msg $chan Hanged! The word was %word $+ .
      hm.end $chan
      return
    }
    msg $chan No %l $+ . $calc(6 - $hget(hm,$chan $+ .misses)) misses left.
  }
  if (_ !isin $hm.show($chan)) {
    msg $chan $nick got it: %word
    hm.end $chan
  }
  else msg $chan $hm.show($chan) [[ $+ $sorttok($hget(hm,$chan $+ .guessed),32) $+ ]]
}
alias -l hm.show {
  var %word = $hget(hm,$1), %g = $hget(hm,$1 $+ .guessed), %i = 1, %out
  while (%i <= $len(%word)) {
    var %c = $mid(%word,%i,1)
    %out = %out $iif($istok(%g,%c,32),$upper(%c),_)
    inc %i
  }
  return %out
}
alias -l hm.end {
  hdel hm $1
  hdel -w hm $1 $+ .*
}
alias hm.scores {
  var %i = 1, %line
  while ($gettok(%hm.scores,%i,44)) {
    tokenize 58 $v1
    %line = $instok(%line,$1 ( $+ $2 $+ ),0,32)
    inc %i
  }
  echo -a $iif(%line,Scores: $replace(%line,$chr(32),$chr(44) $+ $chr(32)),No scores yet)
  echo -a Best: $gettok($sorttok(%hm.scores,44,nr),1,58) $+ , tokens: $numtok(%hm.scores,44) $+ , last: $gettok(%hm.scores,-1,44)
  echo -a Middle ones: $gettok(%hm.scores,2-3,44) and the first matching a*: $wildtok(%hm.scores,a*,1,44)
  echo -a Position of b: $findtok(%hm.scores,$wildtok(%hm.scores,b*,1,44),1,44) $+ , without it: $remtok(%hm.scores,$wildtok(%hm.scores,b*,1,44),1,44)
}
