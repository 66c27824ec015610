// The rows of the foreign module that refer to a master row by its internal
// code. The table lives with the controls that keep them consistent
// (FZS_Common.cpp); this asks it.
#pragma once

// 1 when item id is a referring code item of the master whose internal-code
// item is masterCode (25394 the exchange-rate master, 25422 the
// apportionment master).
int RvFZSIsReferringCode(int masterCode, int id);
