#pragma once
// Joins the advertising hub's grants to the result panel: the multiplied coins fly in and the
// panel shows them, the free hint comes with its message, and the connection notice shows in the
// message box.

namespace inkleap {

class MasterControl;
class MessagePanel;
class ResultPanel;

// Sets `hub`'s onX2Coin, onFreeHint and onConnectionMissing hooks; they do nothing once the
// panel or the message box they name is gone.
void ConnectResultRewards(MasterControl& hub, ResultPanel& panel, MessagePanel& message);

}  // namespace inkleap
