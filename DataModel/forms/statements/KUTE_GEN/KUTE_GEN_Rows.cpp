// The row groups of the depreciation separate sheets whose members differ
// from those of the business sheet (KUTE_GEN.cpp): the real-estate and
// agriculture sheets register their 32 row items in ID order, the white
// statements' sheets without e-filing items their 28. Everything else of
// these copies is the offset copy of the business sheet.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// Item 6898: the rows of the blue real estate sheet.
RV_GROUP(CRvKUTE_AF_GEN_Genka_Struct, 6898,
         (6866, 6867, 6868, 6869, 6870, 6871, 6872, 6873, 6874, 6875, 6876, 6877, 6878, 6879, 6880, 6881, 6882, 6883,
          6884, 6885, 6886, 6887, 6888, 6889, 6890, 6891, 6892, 6893, 6894, 6895, 6896, 6897));
// Item 6945: the rows of the blue agriculture sheet.
RV_GROUP(CRvKUTE_AN_GEN_Genka_Struct, 6945,
         (6913, 6914, 6915, 6916, 6917, 6918, 6919, 6920, 6921, 6922, 6923, 6924, 6925, 6926, 6927, 6928, 6929, 6930,
          6931, 6932, 6933, 6934, 6935, 6936, 6937, 6938, 6939, 6940, 6941, 6942, 6943, 6944));
// Item 7078: the rows of the white real estate sheet.
RV_GROUP(CRvKUTE_SF_GEN_Genka_Struct, 7078,
         (7046, 7047, 7048, 7049, 7050, 7051, 7052, 7053, 7054, 7055, 7056, 7057, 7058, 7059, 7060, 7061, 7062, 7063,
          7064, 7065, 7066, 7067, 7068, 7069, 7070, 7071, 7072, 7073, 7074, 7075, 7076, 7077));
// Item 6988: the rows of the white business sheet.
RV_GROUP(CRvKUTE_SIE_GEN_Genka_Struct, 6988,
         (6960, 6961, 6962, 6963, 6964, 6965, 6966, 6967, 6968, 6969, 6970, 6971, 6972, 6973, 6974, 6975, 6976, 6977,
          6978, 6979, 6980, 6981, 6982, 6983, 6984, 6985, 6986, 6987));
// Item 7031: the rows of the white other income sheet.
RV_GROUP(CRvKUTE_SIS_GEN_Genka_Struct, 7031,
         (7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010, 7011, 7012, 7013, 7014, 7015, 7016, 7017, 7018, 7019, 7020,
          7021, 7022, 7023, 7024, 7025, 7026, 7027, 7028, 7029, 7030));
// Item 7121: the rows of the white agriculture sheet.
RV_GROUP(CRvKUTE_SN_GEN_Genka_Struct, 7121,
         (7093, 7094, 7095, 7096, 7097, 7098, 7099, 7100, 7101, 7102, 7103, 7104, 7105, 7106, 7107, 7108, 7109, 7110,
          7111, 7112, 7113, 7114, 7115, 7116, 7117, 7118, 7119, 7120));
// Item 7164: the rows of the white miscellaneous business sheet.
RV_GROUP(CRvKUTE_SIZ_GEN_Genka_Struct, 7164,
         (7136, 7137, 7138, 7139, 7140, 7141, 7142, 7143, 7144, 7145, 7146, 7147, 7148, 7149, 7150, 7151, 7152, 7153,
          7154, 7155, 7156, 7157, 7158, 7159, 7160, 7161, 7162, 7163));

}  // namespace

#include "DataModel/forms/statements/KUTE_GEN/KUTE_GEN_Rows.items.inc"
