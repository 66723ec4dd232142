// How controllers with several powers draw the next one, all on the game's one seeded random
// source (eng::Random), so that a match is the same twice for the same seed. Integer draws
// exclude their upper bound.
#pragma once

namespace game::kit {

// Any of n powers, uniformly (0 for n <= 1).
int DrawFree(int n);
// Any of n powers but the last one used, uniformly among the others (0 for n <= 1; a last
// power outside 0..n-1 excludes nothing).
int DrawNeverLast(int n, int last);
// The guitar's rule from the last power: after 0 any of 0, 1, 2; after 1 a draw of 0, 1, 2 with
// 1 read as 0 (0 twice as likely as 2, never 1 again); after 2 either 0 or 1.
int DrawGuitar(int last);
// A die of `sides` faces, 0 to sides - 1 (the bomb throws a mega bomb on a 2 of six).
int RollDie(int sides = 6);
// The power after last, round n powers (0 for n <= 0).
int NextInCycle(int n, int last);

}  // namespace game::kit
