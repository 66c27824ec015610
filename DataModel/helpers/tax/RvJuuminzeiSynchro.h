// Keeps the resident-tax collection choices of the return (items 3308 and
// 3309) and of the foreign module (item 25193) in step while the foreign-tax
// add-on is on.
#pragma once

// Which side leads: 1 the return, any other value the foreign module.
typedef int FOREIGN_MAIN_MODE;

// 0 when the add-on setting can not be read (nothing is written); otherwise 1,
// after bringing the items into step when the add-on is on.
int RvDxJuuminzeiSynchroValue(FOREIGN_MAIN_MODE mode);
