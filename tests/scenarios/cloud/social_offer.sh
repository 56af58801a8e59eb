# The social offer: shown on the 10th result panel, not the 9th; the share signs in, puts the
# invite link on the clipboard and pays one hint once.
seed a Ads 0
seed a FACEBOOK_SERVICE_LEVEL 1
# The invite and the page visit are done already, so the offer can only be the share.
seed a InviteGame 1
seed a LikeFanPage 1
play a social_offer.script --level hardest/1
refuse_line "$WORK/a.out" 1 'FacebookOffer'
expect_line "$WORK/a.out" 2 '"path":"Canvas/ResultPanel/FacebookOffer/Share/Select 0"'
expect_line "$WORK/a.out" 3 '^"http://127.0.0.1:[0-9]+/join/[A-Z2-9]{8}"$'
expect_line "$WORK/a.out" 4 '"ShareGame":1'
expect_line "$WORK/a.out" 4 '"TotalHint":2[,}]'
grep -q '"token":"[A-Za-z0-9_-]\{43\}"' "$WORK/a/cloud.json" || fail "no session kept"
grep -q 'correct horse' "$WORK/a/cloud.json" "$WORK/a/prefs.sqlite3" && fail "the password was kept"
[ "$(stat -c %a "$WORK/a/cloud.json")" = 600 ] || fail "cloud.json is not owner-only"
