// Operations on an item and everything below it: the flattened members of a
// row group, resetting a row to its initial values, copying a row onto a row
// of another item of the same shape, asking whether a row is untouched,
// giving an item its rows, and switching items between input and
// calculation.
//
// A row group is an item whose field object is a structure; its members are
// item IDs, and a member may itself be a row group. Flattening replaces each
// nested group by its own members, depth first, in member order.
//
// Exception lists are -1-terminated arrays of item IDs (or null for none).
// The functions look objects up through the registry: while its exception
// mode is on, a lookup of a missing item throws, and they let it pass.
#pragma once

#include "platform/mfc/WideArrays.h"
#include "fields/IDObject.h"

// 1 when the item is a row group and all its members exist: the flattened
// member IDs are appended to the array. 0 when the item does not exist or is
// no row group, or when a member does not exist (the IDs appended before it
// stay). The array is not emptied first.
int RvxGetStructMemberID(int id, CUIntArray* members);

// Resets the item at the row to its initial value (and mode); for a row
// group every flattened member at the row but the excepted ones, then the
// group itself. 1 on success, 0 when the item does not exist or its members
// cannot be listed (then nothing is reset).
int RvxClear(int id, int row, const int* exceptions = nullptr);
// RvxClear of the object's ID and row; 0 for a null object.
int RvxClear(CIDObject* obj, const int* exceptions = nullptr);

// Copies the source row onto the destination row: two single items copy the
// value (in the destination's value kind when the kinds differ, through the
// text), two row groups of the same number of flattened members copy member
// by member and then the groups themselves. With copyMode non-zero an
// input-or-calculated destination also takes the source's mode. 1 on
// success (a copy onto itself does nothing); 0 when either item is missing,
// one is a row group and the other not, a row is out of range or the member
// counts differ.
int RvxCopy(int destID, int destRow, int srcID, int srcRow, int copyMode);

// 1 when the item at the row still holds its initial value: for a row group,
// every flattened member at the row but the excepted ones. Input items
// compare with their initial value, calculated items always pass, and
// input-or-calculated items pass while calculating; plain items never pass.
// A missing item passes; a group whose members cannot be listed does not.
int RvxIsInitialValue(int id, int row, const int* exceptions = nullptr);
// 1 when every item of the -1-terminated list passes at the row.
int RvxIsInitialValue(const int* ids, int row, const int* exceptions);

// Gives a repeating item at least rows rows, through its row group when it
// is a member of one (the group and every member grow together); an item
// with more rows keeps them, and an ID without a repeating item is left
// alone. Asked quietly, whatever the registry's exception mode.
void RvxGiveRows(int id, int rows);

// Sets the mode of an input-or-calculated item; leaving calculation (3, 4)
// for input (1, 2) clears the value. Other items are left alone. Always 1.
int RvxChangeCI(int id, int row, IDC_IC_MODE mode);
// Sets the mode of an input-or-calculated item and clears its value when
// clear is non-zero; other items are left alone.
void RvxChangeCI(int id, int row, IDC_IC_MODE mode, int clear);
// Sets the mode; 1 when the item is input-or-calculated, else 0.
int RvxSetCIMode(int id, int row, IDC_IC_MODE mode);

// Seven items of page 2 of the return form A (B): with the argument 3 every
// row of each becomes a fixed input item and loses a calculated value; with
// any other argument a fixed calculated item.
void RvxChangeModeSISA_200(int mode);
void RvxChangeModeSISB_200(int mode);
