#pragma once

// Changes to the player's money that must happen whichever scene runs. On the home scene its counters roll.

/// The gold stays within 0 and the gold capacity.
void changeGold(int delta);
/// The diamonds stay at 0 or above.
void changeDiamonds(int delta);
