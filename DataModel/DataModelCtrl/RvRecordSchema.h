#pragma once
// The registration of a return record's schema with a data-model base: its
// data-management columns, then its tables and group models (the controller's
// EntryDataManageInfo and EntryGroupModel, and the build's schema step, which
// compiles the stored form of the same registrations into the library).

class CBrelDataModel;

// The business key and the product code under which the base finds the
// record's settings and names its data (SetPrefix).
constexpr const char* RV_BUSINESS_KEY = "SYOTOKU";
constexpr const char* RV_PRODUCT_CODE = "Rv52";

// The 166 data-management columns (g_RvDataManageInfo).
void RvEntryDataManageInfo(CBrelDataModel& model);
// The tables (master tables with no filter, record tables filtered by the
// data key of item 232) and the group models with their members.
void RvEntryGroupModel(CBrelDataModel& model);
