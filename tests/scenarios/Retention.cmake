# Scenarios of the retention and economy parts (included from CMakeLists.txt, which defines
# inkleap_scenario, SCENE_LEVELS and PLAY_LEVELS). A `restart` in a script closes and launches
# the game again, so a scenario can span several days of starts.

# The come-back reminder at a start in the evening and in the night, and its post when due.
inkleap_scenario(notify_come_back EXPECT notify_come_back.out TWICE ARGS ${PLAY_LEVELS} --level hardest/1)

# The shop: a pen bought, one refused with the coins unchanged, chosen, drawn with; the choice
# survives a restart.
inkleap_scenario(shop_pen EXPECT shop_pen.out TWICE AGAIN shop_pen_again.script
  PREFS "^(TotalCoin|Pen[0-9]+|CurrentPen|Effect[0-9]+|CurrentEffect|FirstGame1?)$"
  SHOTS shop_pens.png shop_sorry.png shop_effects.png shop_coins.png shop_pen_stroke.png
  ARGS ${PLAY_LEVELS} --level hardest/1)
# Every pen and every effect bought and drawn with, from a store given the coins for all of them.
inkleap_scenario(shop_every_look EXPECT shop_every_look.out AGAIN shop_every_look_again.script
  SQL "INSERT OR REPLACE INTO prefs VALUES ('TotalCoin', 'int', 10000)"
  PREFS "^(TotalCoin|Pen[0-9]+|CurrentPen|Effect[0-9]+|CurrentEffect)$"
  SHOTS pen_0.png pen_1.png pen_2.png pen_3.png pen_4.png pen_5.png pen_6.png effect_1.png effect_2.png effect_3.png effect_4.png effect_5.png effect_6.png effect_7.png
  ARGS ${PLAY_LEVELS} --level hardest/1)
# The spin wheel: a free spin, a spent button, a spin for a video.
inkleap_scenario(spin_wheel EXPECT spin_wheel.out TWICE
  PREFS "^(TotalCoin|TotalHint|TotalSkip|Is_Last_Spin|Total_Time_To_Spin)$"
  SHOTS spin_ready.png spin_turning.png spin_landed.png ARGS ${PLAY_LEVELS} --level hardest/1)

# A coin flight asked for while another flies is queued, and both are credited in full.
inkleap_scenario(coin_flights_queue EXPECT coin_flights_queue.out TWICE PREFS "^TotalCoin$"
  SHOTS coin_flights.png ARGS ${PLAY_LEVELS} --level hardest/1)
# The gift box: filled by first wins, ready after five, opened once.
inkleap_scenario(gift_box EXPECT gift_box.out TWICE AGAIN gift_box_again.script
  SQL "UPDATE prefs SET value = CASE key WHEN 'Gift_Progress' THEN 4 ELSE 0 END WHERE key IN ('Gift_Progress', 'Finish_Hardest_Level1')"
  PREFS "^(Gift_Progress|TotalCoin|TotalHint|TotalSkip)$"
  SHOTS gift_idle.png ARGS ${PLAY_LEVELS} --level hardest/1)

# The daily challenge on the scripted clock: a day played, the next counting down and opening a day
# later, offline a clock set ahead or back opening nothing early, and a day come before its level
# saying more are coming (levels of their own: tests/fixtures/levels/daily).
set(DAILY_LEVELS --levels ${CMAKE_SOURCE_DIR}/tests/fixtures/levels/daily)
inkleap_scenario(daily_challenge EXPECT daily_challenge.out TWICE
  SHOTS daily_grid.png daily_countdown.png daily_offline_ahead.png daily_no_level_yet.png ARGS ${DAILY_LEVELS})
# The daily notice of a day finished in the night waits for the morning.
inkleap_scenario(notify_daily_night EXPECT notify_daily_night.out ARGS ${DAILY_LEVELS})
# The menu's shop and wheel buttons, the free spin's countdown, the settings' reminders switch.
inkleap_scenario(menu_retention EXPECT menu_retention.out TWICE
  SHOTS menu_header.png menu_spin_countdown.png settings_reminders.png ARGS ${DAILY_LEVELS})
# The seven-day reward across launches on chosen dates, opening over the main menu.
inkleap_scenario(daily_reward_week EXPECT daily_reward_week.out
  PREFS "^(TotalCoin|TotalHint|TotalSkip|Current_Daily_Reward|Get_Last_Daily_Reward)$"
  SHOTS daily_day1.png daily_day7.png ARGS ${DAILY_LEVELS})
