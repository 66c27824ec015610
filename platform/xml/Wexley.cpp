#include "platform/xml/Wexley.h"

#include "platform/fs/FsFile.h"
#include "platform/text/Convert.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

std::string CWexleyError::Describe() const
{
    if (message.empty())
        return {};
    std::string s;
    if (!file.empty()) {
        s = file;
        if (line > 0)
            s += ":" + std::to_string(line);
        s += ": ";
    }
    return s + message;
}

int CWexleyObject::Release()
{
    int left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

struct CWexleyNodeHandle {
    pugi::xml_node node;
    // Where the last lookup of a child by position ended: the index-th child
    // element of cursorName (of any name when cursorAny). Child elements are
    // only ever appended and never freed while the document lives, so a
    // cursor stays right, and a walk over the children by rising index is
    // linear rather than quadratic.
    std::string cursorName;
    bool cursorAny = false;
    int cursorIndex = -1;
    pugi::xml_node cursorNode;
};

// Documents replaced by a load or a new root stay alive with the document, so
// that element references taken before never point at freed nodes.
struct CWexleyDocument1::Impl {
    std::vector<std::unique_ptr<pugi::xml_document>> generations;

    Impl() { generations.push_back(std::make_unique<pugi::xml_document>()); }
    pugi::xml_document& Current() { return *generations.back(); }
    void Replace(std::unique_ptr<pugi::xml_document> doc) { generations.push_back(std::move(doc)); }
};

namespace {

// An element text made only of blanks (" ") is a value and is kept as it
// stands; blanks between elements (indentation) are not texts. References
// (&amp;, &#x3042;) are resolved here, not by pugixml, which would write the
// character in UTF-8 into a CP932 text.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single) & ~pugi::parse_escapes;

CString ToCString(const char* s) { return CString(s ? s : ""); }

bool IsEmptyName(const char* name) { return name == nullptr || *name == '\0'; }

// 1-based line of a byte offset.
int LineOf(const std::string& bytes, std::ptrdiff_t offset)
{
    if (offset < 0)
        offset = 0;
    std::size_t end = std::min(bytes.size(), static_cast<std::size_t>(offset));
    int line = 1;
    for (std::size_t i = 0; i < end; ++i)
        if (bytes[i] == '\n')
            ++line;
    return line;
}

// The encoding the XML declaration names, in lower case; empty without one.
std::string DeclaredEncoding(std::string_view bytes)
{
    if (bytes.substr(0, 5) != "<?xml")
        return {};
    const std::string_view decl = bytes.substr(0, bytes.find("?>"));
    std::size_t at = decl.find("encoding");
    if (at == std::string_view::npos)
        return {};
    at = decl.find_first_of("\"'", at);
    if (at == std::string_view::npos)
        return {};
    const std::size_t end = decl.find(decl[at], at + 1);
    std::string name(decl.substr(at + 1, end == std::string_view::npos ? 0 : end - at - 1));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// The document's bytes as CP932, the form of every text inside the system:
// a file in UTF-8 (a byte-order mark, or a declaration that says so) is
// converted; a Shift_JIS file, or one without a declaration, is kept as it
// is. False with the reason when it cannot be read so.
bool ToCp932(const std::string& bytes, std::string& cp932, bool& converted, std::string& why, int& line)
{
    converted = false;
    line = 0;
    const bool bom = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const std::string_view body = std::string_view(bytes).substr(bom ? 3 : 0);
    const std::string encoding = DeclaredEncoding(body);
    if (bom || encoding == "utf-8" || encoding == "utf8") {
        if (!encoding.empty() && encoding != "utf-8" && encoding != "utf8") {
            why = "the file begins with a UTF-8 byte-order mark but declares the encoding " + encoding;
            return false;
        }
        std::size_t offset = 0;
        if (!Utf8ToCp932(body, cp932, &offset)) {
            line = LineOf(std::string(body), static_cast<std::ptrdiff_t>(offset));
            why =
                "the file is in UTF-8 but holds a character that CP932 does not have (or bytes that are not "
                "UTF-8)";
            return false;
        }
        converted = true;
        return true;
    }
    static const char* const kShiftJis[] = {"", "shift_jis", "shift-jis", "sjis", "cp932", "windows-31j", "ms_kanji"};
    for (const char* name : kShiftJis)
        if (encoding == name) {
            cp932 = bytes;
            return true;
        }
    why = "the file declares the encoding " + encoding + "; Shift_JIS and UTF-8 are read";
    return false;
}

// The XML reader takes every byte from 0x80 up as a name character, but of
// the ASCII bytes only letters, digits and "_-.:". A CP932 trail byte may be
// one of "@[\]^`{|}~" ("ソ" is 0x83 0x5C), which ends a name there. Before the
// document is read such a trail byte t is written as 0xFF, t + 0x80 (and a
// stray 0xFF, which CP932 never uses, as 0xFF 0xFF); every name and text is
// put back afterwards. The marks of XML are never touched.
constexpr char kHeld = '\xFF';

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool IsHeldTrail(unsigned char b)
{
    return b == 0x40 || (b >= 0x5B && b <= 0x5E) || b == 0x60 || (b >= 0x7B && b <= 0x7E);
}

std::string HoldTrailBytes(const std::string& cp932)
{
    std::string out;
    out.reserve(cp932.size());
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(cp932[i]);
        if (b == 0xFF) {
            out += kHeld;
            out += kHeld;
        } else if (IsLeadByte(b) && i + 1 < cp932.size()) {
            const unsigned char t = static_cast<unsigned char>(cp932[i + 1]);
            out += cp932[i];
            if (IsHeldTrail(t)) {
                out += kHeld;
                out += static_cast<char>(t + 0x80);
                ++i;
            } else if (t >= 0x40 && t <= 0xFC && t != 0x7F) {
                out += cp932[++i];
            }
        } else {
            out += cp932[i];
        }
    }
    return out;
}

// The bytes of one name or text as they were in the file; false when it holds
// nothing that HoldTrailBytes changed.
bool ReleaseTrailBytes(const char* held, std::string& out)
{
    if (std::strchr(held, kHeld) == nullptr)
        return false;
    out.clear();
    for (const char* p = held; *p; ++p) {
        if (*p == kHeld && p[1] != '\0') {
            ++p;
            out += *p == kHeld ? kHeld : static_cast<char>(static_cast<unsigned char>(*p) - 0x80);
        } else {
            out += *p;
        }
    }
    return true;
}

// Puts back the bytes of every name, text and attribute of the document.
void ReleaseTrailBytes(pugi::xml_document& doc)
{
    std::string bytes;
    std::vector<pugi::xml_node> pending{doc};
    while (!pending.empty()) {
        pugi::xml_node n = pending.back();
        pending.pop_back();
        if (ReleaseTrailBytes(n.name(), bytes))
            n.set_name(bytes.c_str());
        if (ReleaseTrailBytes(n.value(), bytes))
            n.set_value(bytes.c_str());
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            if (ReleaseTrailBytes(a.name(), bytes))
                a.set_name(bytes.c_str());
            if (ReleaseTrailBytes(a.value(), bytes))
                a.set_value(bytes.c_str());
        }
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            pending.push_back(c);
    }
}

// One reference at text (which begins with "&") resolved into out as CP932.
// The length it takes; 0 when it is no reference (then "&" is kept as it
// stands, as unknown entities are); -1 when it names no character or one
// that CP932 has not.
int ResolveReference(const char* text, std::string& out)
{
    static const struct {
        const char* name;
        char ch;
    } kNamed[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& e : kNamed)
        if (std::strncmp(text, e.name, std::strlen(e.name)) == 0) {
            out += e.ch;
            return static_cast<int>(std::strlen(e.name));
        }
    if (text[1] != '#')
        return 0;
    const bool hex = text[2] == 'x';
    const char* p = text + (hex ? 3 : 2);
    unsigned long code = 0;
    int digits = 0;
    for (;; ++p, ++digits) {
        int d;
        if (*p >= '0' && *p <= '9')
            d = *p - '0';
        else if (hex && *p >= 'a' && *p <= 'f')
            d = *p - 'a' + 10;
        else if (hex && *p >= 'A' && *p <= 'F')
            d = *p - 'A' + 10;
        else
            break;
        if (code <= 0x10FFFF)
            code = code * (hex ? 16 : 10) + static_cast<unsigned long>(d);
    }
    if (digits == 0 || *p != ';')
        return 0;
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    std::string utf8;
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (code >> 18));
        utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    std::string cp932;
    if (!Utf8ToCp932(utf8, cp932))
        return -1;
    out += cp932;
    return static_cast<int>(p + 1 - text);
}

// The text with its references resolved; false when one of them is bad.
// "&" is never a CP932 trail byte, so the text is walked byte by byte.
bool ResolveReferences(const char* text, std::string& out)
{
    out.clear();
    for (const char* p = text; *p;) {
        if (*p != '&') {
            out += *p++;
            continue;
        }
        const int used = ResolveReference(p, out);
        if (used < 0)
            return false;
        if (used == 0)
            out += *p++;
        else
            p += used;
    }
    return true;
}

// Resolves the references of every text (not CDATA) and attribute value of
// the document; false with the node whose text holds a bad one.
bool ResolveReferences(pugi::xml_document& doc, pugi::xml_node& bad)
{
    std::string bytes;
    std::vector<pugi::xml_node> pending{doc};
    while (!pending.empty()) {
        pugi::xml_node n = pending.back();
        pending.pop_back();
        if (n.type() == pugi::node_pcdata && std::strchr(n.value(), '&')) {
            if (!ResolveReferences(n.value(), bytes)) {
                bad = n;
                return false;
            }
            n.set_value(bytes.c_str());
        }
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            if (std::strchr(a.value(), '&')) {
                if (!ResolveReferences(a.value(), bytes)) {
                    bad = n;
                    return false;
                }
                a.set_value(bytes.c_str());
            }
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            pending.push_back(c);
    }
    return true;
}

pugi::xml_node NthChild(pugi::xml_node parent, const char* name, int index)
{
    if (index < 0)
        return {};
    int i = 0;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (name != nullptr && std::strcmp(c.name(), name) != 0)
            continue;
        if (i++ == index)
            return c;
    }
    return {};
}

// The same, starting from the handle's cursor when it lies at or before the
// child asked for.
pugi::xml_node NthChild(CWexleyNodeHandle& handle, const char* name, int index)
{
    if (index < 0)
        return {};
    const bool same = handle.cursorIndex >= 0 && handle.cursorIndex <= index &&
                      (name == nullptr ? handle.cursorAny : !handle.cursorAny && handle.cursorName == name);
    if (!same) {
        pugi::xml_node c = NthChild(handle.node, name, 0);
        if (!c)
            return {};
        handle.cursorAny = name == nullptr;
        handle.cursorName = name ? name : "";
        handle.cursorIndex = 0;
        handle.cursorNode = c;
    }
    pugi::xml_node c = handle.cursorNode;
    int i = handle.cursorIndex;
    while (c && i < index) {
        c = c.next_sibling();
        if (c && c.type() == pugi::node_element && (name == nullptr || std::strcmp(c.name(), name) == 0))
            ++i;
    }
    if (!c)
        return {};
    handle.cursorIndex = i;
    handle.cursorNode = c;
    return c;
}

// Writer that collects the saved bytes.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// pugixml writes the carriage returns of element texts as they are, and a
// reader turns them into line feeds: outside CDATA sections they are written
// as references. (Attribute values already carry them so; neither byte 0x0D
// nor "<" is ever a CP932 trail byte.)
std::string KeepCarriageReturns(const std::string& saved)
{
    if (saved.find('\r') == std::string::npos)
        return saved;
    std::string out;
    out.reserve(saved.size() + 64);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved.compare(i, 9, "<![CDATA[") == 0) {
            const std::size_t end = saved.find("]]>", i);
            const std::size_t stop = end == std::string::npos ? saved.size() : end + 3;
            out.append(saved, i, stop - i);
            i = stop - 1;
        } else if (saved[i] == '\r') {
            out += "&#13;";
        } else {
            out += saved[i];
        }
    }
    return out;
}

// Indenting by level makes the saved text grow with the square of the
// depth; a document nested deeper than this is written one element a line
// without indentation.
constexpr int kMaxIndentedDepth = 64;

bool IsDeep(const pugi::xml_document& doc)
{
    std::vector<std::pair<pugi::xml_node, int>> pending{{doc, 0}};
    while (!pending.empty()) {
        const auto [n, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxIndentedDepth)
            return true;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                pending.emplace_back(c, depth + 1);
    }
    return false;
}

std::string Serialise(pugi::xml_document& doc)
{
    // The declaration always names Shift_JIS: the bytes are CP932.
    pugi::xml_node decl = doc.first_child();
    if (!decl || decl.type() != pugi::node_declaration) {
        decl = doc.prepend_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
    }
    if (!decl.attribute("encoding"))
        decl.append_attribute("encoding");
    decl.attribute("encoding").set_value("Shift_JIS");
    StringWriter w;
    doc.save(w, IsDeep(doc) ? "" : "  ", pugi::format_default, pugi::encoding_utf8);
    return KeepCarriageReturns(w.out);
}

}  // namespace

CWexleyTag1::CWexleyTag1(CWexleyDocument1* document, const CWexleyNodeHandle& node)
    : m_document(document), m_node(new CWexleyNodeHandle(node))
{
}

CWexleyTag1::~CWexleyTag1() { delete m_node; }

struct CWexleyTagMaker {
    static CLPComm<CWexleyTag1> Make(CWexleyDocument1* doc, pugi::xml_node node)
    {
        CLPComm<CWexleyTag1> ref;
        CWexleyNodeHandle handle;
        handle.node = node;
        ref.Attach(new CWexleyTag1(doc, handle));
        return ref;
    }
};

static CLPComm<CWexleyTag1> MakeTag(CWexleyDocument1* doc, pugi::xml_node node)
{
    return CWexleyTagMaker::Make(doc, node);
}

CString CWexleyTag1::GetName() const { return ToCString(m_node->node.name()); }

CString CWexleyTag1::GetValue() const { return ToCString(m_node->node.child_value()); }

int CWexleyTag1::SetValue(const char* value)
{
    if (value == nullptr)
        return 0;
    pugi::xml_node n = m_node->node;
    for (pugi::xml_node c = n.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            n.remove_child(c);
        c = next;
    }
    if (*value != '\0')
        n.prepend_child(pugi::node_pcdata).set_value(value);
    return 1;
}

int CWexleyTag1::GetTag(const char* name, int index, CLPComm<CWexleyTag1>& out) const
{
    if (name == nullptr)
        return 0;
    pugi::xml_node c = NthChild(*m_node, name, index);
    if (!c)
        return 0;
    out = MakeTag(m_document.Get(), c);
    return 1;
}

int CWexleyTag1::GetTag(int index, CLPComm<CWexleyTag1>& out) const
{
    pugi::xml_node c = NthChild(*m_node, nullptr, index);
    if (!c)
        return 0;
    out = MakeTag(m_document.Get(), c);
    return 1;
}

int CWexleyTag1::GetTagCount(const char* name) const
{
    int n = 0;
    for (pugi::xml_node c = m_node->node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && (name == nullptr || std::strcmp(c.name(), name) == 0))
            ++n;
    return n;
}

int CWexleyTag1::IsTagExist(const char* name, int index) const
{
    return name != nullptr && NthChild(*m_node, name, index) ? 1 : 0;
}

CString CWexleyTag1::GetTagValue(const char* name, int index) const
{
    if (name == nullptr)
        return CString();
    return ToCString(NthChild(*m_node, name, index).child_value());
}

int CWexleyTag1::AddTag(const char* name, CLPComm<CWexleyTag1>& out)
{
    if (IsEmptyName(name))
        return 0;
    pugi::xml_node c = m_node->node.append_child(name);
    if (!c)
        return 0;
    out = MakeTag(m_document.Get(), c);
    return 1;
}

int CWexleyTag1::AddTag(const char* name, const char* value, CLPComm<CWexleyTag1>& out)
{
    if (value == nullptr || !AddTag(name, out))
        return 0;
    return out->SetValue(value);
}

int CWexleyTag1::GetAttribute(const char* name, CString& value) const
{
    if (name == nullptr)
        return 0;
    pugi::xml_attribute a = m_node->node.attribute(name);
    if (!a)
        return 0;
    value = a.value();
    return 1;
}

int CWexleyTag1::SetAttribute(const char* name, const char* value)
{
    if (IsEmptyName(name) || value == nullptr)
        return 0;
    pugi::xml_attribute a = m_node->node.attribute(name);
    if (!a)
        a = m_node->node.append_attribute(name);
    return a.set_value(value) ? 1 : 0;
}

int CWexleyTag1::IsAttributeExist(const char* name) const
{
    return name != nullptr && m_node->node.attribute(name) ? 1 : 0;
}

CWexleyDocument1::CWexleyDocument1() : m_impl(new Impl) {}

CWexleyDocument1::~CWexleyDocument1() { delete m_impl; }

int CWexleyDocument1::Initialize(int mode, int keep)
{
    if (mode != WEXLEY_INIT_EMPTY || keep != WEXLEY_KEEP_BYTES)
        return 0;
    m_impl->Replace(std::make_unique<pugi::xml_document>());
    m_error = {};
    return 1;
}

int CWexleyDocument1::LoadBytes(const std::string& bytes, const std::string& file)
{
    auto doc = std::make_unique<pugi::xml_document>();
    std::string cp932, why;
    bool converted = false;
    int badLine = 0;
    if (!ToCp932(bytes, cp932, converted, why, badLine)) {
        m_error = {file, badLine, why};
        return 0;
    }
    // Read as UTF-8 without checking: pugixml then keeps every byte, which is
    // what CP932 texts need (trail bytes that would end a name held apart).
    const std::string held = HoldTrailBytes(cp932);
    pugi::xml_parse_result r = doc->load_buffer(held.data(), held.size(), kParseOptions, pugi::encoding_utf8);
    if (!r) {
        m_error = {file, LineOf(held, r.offset), r.description()};
        return 0;
    }
    pugi::xml_node bad;
    if (!ResolveReferences(*doc, bad)) {
        m_error = {file, LineOf(held, bad.offset_debug()),
                   "a character reference names no character, or one that CP932 does not have"};
        return 0;
    }
    ReleaseTrailBytes(*doc);
    // The document now holds CP932, whatever the file declared.
    if (converted)
        for (pugi::xml_node n = doc->first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_declaration && n.attribute("encoding"))
                n.attribute("encoding").set_value("Shift_JIS");
    if (!doc->document_element()) {
        m_error = {file, 0, "the document has no root element"};
        return 0;
    }
    m_impl->Replace(std::move(doc));
    m_error = {};
    return 1;
}

int CWexleyDocument1::LoadFile(const char* path)
{
    std::string file = path ? path : "";
    // Only a regular file is read: a named pipe would hold the reader until a
    // writer came, and a folder reads as nothing.
    std::string bytes;
    FsReadError failure;
    if (!FsReadWholeFile(FsNativePath(file), bytes, &failure)) {
        m_error = {file, 0,
                   failure.step == FsReadError::kOpen         ? "the file can not be opened"
                   : failure.step == FsReadError::kNotRegular ? "the file is not a regular file"
                                                              : "the file can not be read"};
        return 0;
    }
    return LoadBytes(bytes, file);
}

int CWexleyDocument1::LoadText(const char* text)
{
    if (text == nullptr) {
        m_error = {"", 0, "no text"};
        return 0;
    }
    return LoadBytes(text, "");
}

int CWexleyDocument1::SaveFile(const char* path)
{
    std::string file = path ? path : "";
    if (file.empty()) {
        m_error = {file, 0, "no path"};
        return 0;
    }
    std::string bytes = Serialise(m_impl->Current());
    // Through a private temporary file beside the target (never a guessable
    // name, never through a link), whole or not at all; the file system
    // gets the path's UTF-8 form. Its reason is the user's: what failed,
    // why, and what to do.
    std::string why;
    if (!FsReplaceFile(FsNativePath(file), bytes, FsNewFileMode::Public, &why)) {
        m_error = {file, 0, why};
        return 0;
    }
    m_error = {};
    return 1;
}

CString CWexleyDocument1::GetText() const
{
    std::string bytes = Serialise(m_impl->Current());
    return CString(bytes.data(), static_cast<int>(bytes.size()));
}

int CWexleyDocument1::CreateRootTag(const char* name, CLPComm<CWexleyTag1>& out)
{
    if (IsEmptyName(name))
        return 0;
    m_impl->Replace(std::make_unique<pugi::xml_document>());
    out = MakeTag(this, m_impl->Current().append_child(name));
    return 1;
}

int CWexleyDocument1::GetRootTag(CLPComm<CWexleyTag1>& out)
{
    pugi::xml_node root = m_impl->Current().document_element();
    if (!root)
        return 0;
    out = MakeTag(this, root);
    return 1;
}

int WexleyCreateInstance(int iid, CWexleyDocument1** out)
{
    if (out == nullptr)
        return 0;
    *out = nullptr;
    if (iid != WEXLEY_IID_DOCUMENT1)
        return 0;
    *out = new CWexleyDocument1();
    return 1;
}

int WexleyCreateDocument(CLPComm<CWexleyDocument1>& out)
{
    CWexleyDocument1* doc = nullptr;
    if (!WexleyCreateInstance(WEXLEY_IID_DOCUMENT1, &doc))
        return 0;
    out.Attach(doc);
    return 1;
}
