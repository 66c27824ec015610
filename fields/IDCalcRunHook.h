// A function the registry calls around each recalculation.
//
// The hook is called as the outermost zCalcAll starts (with 1) and as it
// ends (with 0), also when a calculation throws; a zCalcAll inside a running
// one calls nothing. There is one hook for the process, none by default. The
// data model holds its configuration mode through each run with it, so that
// the calculations of one run read the settings once at most.
//
//     void Held(int starting) { ... }
//     CIDSetCalcRunHook(&Held);
#pragma once

using CIDCalcRunHook = void (*)(int starting);

// Sets the hook (null for none) and gives the one it replaces.
CIDCalcRunHook CIDSetCalcRunHook(CIDCalcRunHook hook);
