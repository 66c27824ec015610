// The form-selection rows: one row per sheet kind the product knows, in row
// group 376. Members: 371 selected (the form is part of the return), 372
// created (its group model exists in this load), 373 the selection as saved,
// 374 the form's name, 375 the sheet kind, 377 the stored row's number.
// 371 to 373 and 375 are plain repeating input items of the kind table and
// 377 a ready-made row number of the factory; the row group and the name are
// the classes below.
#pragma once

#include "fields/IDObject.h"
#include "idlib/CmxIDBases.h"

// Item 376: the row group over 371, 372, 373, 374, 375 and 377.
class CRvCyouhyouSel_Struct : public CCmxIDStruct {
public:
    CRvCyouhyouSel_Struct();

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRvCyouhyouSel_Struct; }
};

// Item 374: the form's name, the text of the form master (item 359) in the
// first master row whose sheet kind (item 360) equals this row's kind (item
// 375); null when the master has no row for the kind.
class CRvCyouhyouName : public CIDCalcString {
public:
    CRvCyouhyouName();

protected:
    int SetIsGrowType() override { return 1; }
    int Calc() override;

private:
    CIDObject* CreateIDObject() override { return new CRvCyouhyouName; }
};
