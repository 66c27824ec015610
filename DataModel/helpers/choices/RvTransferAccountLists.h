// Choice lists of the share and futures transfer statements (income kind of
// the statement, settlement method, share transfer kind, kind of shares, the
// lines of the separate-sheet list, account kind, kind and branch of the
// counterparty) and of the refund account (kind of financial institution,
// head office or branch, kind of deposit).
//
// Items store positions; the members follow RvChoiceList.h: "Sentaku" members
// take (item ID, row) and give the code of the stored position or -1,
// "Select" gives the position of a code (with an item ID and a row: of the
// code the item holds), "Value" gives the code of a position (with an item ID
// and a row: of the stored position), "String" the text of a position, "List"
// one text per row with the blank first row as a null string. Members that
// are not named below do not exist for that list.
#pragma once

#include "DataModel/helpers/choices/RvChoiceList.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueString.h"

#include <vector>

// The lists themselves, for callers that need a generic operation.
namespace RvxSentaku {
extern const TRvxSentakuTbl KinyuKikanKubun[];
extern const TRvxSentakuTbl HonshitenKubun[];
extern const TRvxSentakuTbl YokinKubun[];
extern const TRvxSentakuTbl YokinShuruiKubun[];
extern const TRvxSentakuTbl KabuJoutoKubun[];
extern const TRvxSentakuTbl KabushikiKubun[];
extern const TRvxSentakuTbl BessiItiran[];
extern const TRvxSentakuTbl BessiItiran2[];
extern const TRvxSentakuTbl BessiItiranGaikokuzei[];
extern const TRvxSentakuTbl KouzaKubun[];
extern const TRvxSentakuTbl TorihikisakiKubun[];
extern const TRvxSentakuTbl TorihikisakiHonsitenKubun[];
extern const TRvxSentakuTbl SyotokuKubun[];
extern const TRvxSentakuTbl KessaiHoho[];
}  // namespace RvxSentaku

// KinyuKikanKubun (also KinyuKubun): Kind of financial institution.
int RvxGetKinyuKikanKubunSelect(int code);
int RvxGetKinyuKikanKubunSelect(int id, int row);  // the item holds a code
int RvxGetKinyuKikanKubunValue(int id, int row);
std::vector<CCmxIsValueString> RvxGetKinyuKubunList();
int RvxGetKinyuKubunSentaku(int id, int row);
CString RvxGetKinyuKubunString(int position);

// HonshitenKubun (also HonsitenKubun): Head office, branch and the like.
std::vector<CCmxIsValueString> RvxGetHonshitenKubunList();
int RvxGetHonshitenKubunSelect(int code);
int RvxGetHonshitenKubunSelect(int id, int row);  // the item holds a code
int RvxGetHonshitenKubunValue(int id, int row);
int RvxGetHonsitenKubunSentaku(int id, int row);
CString RvxGetHonsitenKubunString(int position);

// YokinKubun (also YokinShurui): Kind of deposit.
CString RvxGetYokinKubunString(int position);
std::vector<CCmxIsValueString> RvxGetYokinShuruiList();
int RvxGetYokinShuruiSelect(int code);
int RvxGetYokinShuruiSelect(int id, int row);  // the item holds a code
int RvxGetYokinShuruiValue(int id, int row);

// YokinShuruiKubun: Kind of deposit, the longer list.
int RvxGetYokinShuruiKubunSelect(int code);
int RvxGetYokinShuruiKubunSentaku(int id, int row);
CString RvxGetYokinShuruiKubunSentakuName(int code);
CString RvxGetYokinShuruiKubunString(int position);

// KabuJoutoKubun: Kind of share transfer.
int RvxGetKabuJoutoKubunSentaku(int id, int row);
CString RvxGetKabuJoutoKubunString(int position);
int RvxGetKabuJoutoKubunInitValue();  // initial position 0

// KabushikiKubun: General or listed shares.
int RvxGetKabushikiKubunCount();
int RvxGetKabushikiKubunSelect(int code);
CString RvxGetKabushikiKubunString(int position);
CString RvxGetKabushikiKubunString(int id, int row);
CString RvxGetKabushikiKubunStringFromValue(int code);
int RvxGetKabushikiKubunValue(int position);
int RvxGetKabushikiKubunValue(int id, int row);
void RvxInitKabushikiKubunList(int id);
int RvxSetKabushikiKubunValue(int id, int row, int code);

// BessiItiran: Lines of the separate-sheet list of the share statement.
int RvxBessiItiranSentaku(int id, int row);
CString RvxBessiItiranSentakuString(int position);

// BessiItiran2: The same with the second line only; position 0 is code 1.
int RvxBessiItiran2Sentaku(int id, int row);
CString RvxBessiItiran2SentakuString(int position);

// BessiItiranGaikokuzei: Lines of the separate-sheet list of foreign income tax.
int RvxBessiItiranGaikokuzeiSentaku(int id, int row);
CString RvxBessiItiranGaikokuzeiSentakuString(int position);

// KouzaKubun: Kind of securities account.
CString RvxGetKouzaKubunString(int position);
int RvxGetKouzaKubunValue(int id, int row);

// TorihikisakiKubun: Kind of counterparty.
CString RvxGetTorihikisakiKubunString(int position);
int RvxGetTorihikisakiKubunValue(int id, int row);

// TorihikisakiHonsitenKubun: Head office or branch of the counterparty.
CString RvxGetTorihikisakiHonsitenKubunString(int position);
int RvxGetTorihikisakiHonsitenKubunValue(int id, int row);

// SyotokuKubun: Income kind of the futures statement; position 0 is code 1.
int RvxGetSyotokuKubunSelect(int code);
int RvxGetSyotokuKubunSentaku(int id, int row);
CString RvxGetSyotokuKubunString(int position);
CString RvxGetSyotokuKubunStringFromValue(int code);

// KessaiHoho: Settlement method of a futures contract; position 0 is code 1.
int RvxGetKessaiHohoSentaku(int id, int row);
CString RvxGetKessaiHohoString(int position);
