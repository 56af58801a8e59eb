# Scenarios of the retention and economy parts (included from CMakeLists.txt, which defines
# inkleap_scenario, SCENE_LEVELS and PLAY_LEVELS). A `restart` in a script closes and launches
# the game again, so a scenario can span several days of starts.

# The come-back reminder at a start in the evening and in the night, and its post when due.
inkleap_scenario(notify_come_back EXPECT notify_come_back.out TWICE ARGS ${PLAY_LEVELS} --level hardest/1)
