# Save from one data directory, retrieve into a second: the same finished levels, medals, hints,
# coins, pens and social flags after the reload. Then the second saves further along, and the
# first device's older save is refused and the player asked; last, the second, further along than
# the cloud copy, is asked before a retrieve would replace its progress.
seed a Ads 0
seed a TotalCoin 777
seed a FirstGame 1
seed a Pen0 1
seed a Pen2 1
seed a CurrentPen 2
seed a ShareGame 1
play a save_a_play.script --level hardest/1
play a save_a_play.script --level hardest/2
play a save_a_save.script
expect_line "$WORK/a.out" 1 '"Finish_Hardest_Level2":1'
# The cloud copy is revision 1.
[ "$(sqlite3 "$WORK/server/cloud.sqlite3" 'SELECT revision FROM records')" = 1 ] || fail "no revision 1 stored"

seed b Ads 0
seed b TotalCoin 5
play b save_b_restore.script
expect_line "$WORK/b.out" 1 '"Finish_Hardest_Level2":1'
# Finished levels, medals, hints, coins, pens and flags as device A had them (KEY=DEFAULT: a key
# never stored reads as its default).
value() { grep -o "\"$2\":[^,}]*" "$1" | cut -d: -f2 || true; }
for entry in Finish_Hardest_Level1 Finish_Hardest_Level2 TotalStar_Hardest_Level1 TotalStar_Hardest_Level2 \
             Hint_Hardest_Level1=0 TotalHint=1 TotalSkip=1 TotalCoin Pen0 Pen2 CurrentPen FirstGame ShareGame; do
  key=${entry%%=*}
  default=${entry#*=}
  [ "$default" = "$entry" ] && default=
  a_value=$(value "$WORK/a.out" "$key")
  b_value=$(value "$WORK/b.out" "$key")
  [ "${a_value:-$default}" = "${b_value:-$default}" ] || fail "$key: device A has '$a_value', device B '$b_value'"
done
[ -n "$(value "$WORK/b.out" TotalCoin)" ] || fail "no coins restored"

play b save_a_play.script --level hardest/3
play b save_b_save.script
[ "$(sqlite3 "$WORK/server/cloud.sqlite3" 'SELECT revision FROM records')" = 2 ] || fail "B's save is not revision 2"

play a save_a_again.script
[ "$(sqlite3 "$WORK/server/cloud.sqlite3" 'SELECT revision FROM records')" = 2 ] || fail "A's older save replaced B's"

# Device B goes further without saving, then retrieves: asked, it keeps its own progress.
play b save_a_play.script --level hardest/4
play b save_b_keep.script
expect_line "$WORK/b.out" 1 '"Finish_Hardest_Level4":1'
