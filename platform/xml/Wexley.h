#pragma once
// Tag documents (library Wexley): XML documents that are built, read and
// saved, and whose elements are handed around as counted references
// (CLPComm<CWexleyTag1>).
//
// Texts are CP932 bytes, as everywhere in the system. A file is read byte for
// byte: names, values and attributes keep their Shift_JIS bytes, whatever the
// encoding the declaration names (no trail byte of CP932 is one of the XML
// marks "<", ">", "&", quotes). Saving writes the same bytes back under a
// declaration naming Shift_JIS. A malformed file is refused whole with an
// error naming the file and the 1-based line.
//
// Objects are reference counted: a new object has the count 1, AddRef adds
// one, Release removes one and deletes the object at 0. An element keeps its
// document alive, so an element reference stays valid after the document
// reference that it came from is released.

#include "platform/mfc/CString.h"

#include <string>
#include <utility>

// Why the last load or save of a document failed.
struct CWexleyError {
    std::string file;     // the path as given; empty for a text
    int line = 0;         // 1-based line of a malformed document; 0 when none applies
    std::string message;  // English

    // "file:line: message", "file: message" or "message"; empty without error.
    std::string Describe() const;
    bool IsError() const { return !message.empty(); }
};

// A counted reference to a Wexley object: assigning takes a reference,
// resetting or destroying releases it.
template <class T>
class CLPComm {
public:
    CLPComm() = default;
    // Takes a reference of its own to p (may be null).
    explicit CLPComm(T* p) : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }
    CLPComm(const CLPComm& o) : m_p(o.m_p)
    {
        if (m_p)
            m_p->AddRef();
    }
    CLPComm(CLPComm&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    ~CLPComm() { Release(); }
    CLPComm& operator=(const CLPComm& o)
    {
        if (o.m_p)
            o.m_p->AddRef();
        Release();
        m_p = o.m_p;
        return *this;
    }
    CLPComm& operator=(CLPComm&& o) noexcept
    {
        if (this != &o) {
            Release();
            m_p = std::exchange(o.m_p, nullptr);
        }
        return *this;
    }
    // Takes over a reference that the caller already holds (a factory's new
    // object): the count is not raised.
    void Attach(T* p)
    {
        Release();
        m_p = p;
    }
    void Release()
    {
        if (m_p)
            std::exchange(m_p, nullptr)->Release();
    }
    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    bool IsNull() const { return m_p == nullptr; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

class CWexleyObject {
public:
    CWexleyObject(const CWexleyObject&) = delete;
    CWexleyObject& operator=(const CWexleyObject&) = delete;
    int AddRef() { return ++m_refs; }
    int Release();
    int GetRefCount() const { return m_refs; }

protected:
    CWexleyObject() = default;
    virtual ~CWexleyObject() = default;

private:
    int m_refs = 1;
};

class CWexleyDocument1;
struct CWexleyNodeHandle;

// One element of a tag document.
class CWexleyTag1 : public CWexleyObject {
public:
    CString GetName() const;
    // The element's text (its first text or CDATA child); empty when none.
    CString GetValue() const;
    // Replaces the element's text children with the text. 1, or 0 for null.
    int SetValue(const char* value);

    // The index-th child element of that name (counted from 0); 1 when found.
    int GetTag(const char* name, CLPComm<CWexleyTag1>& out) const { return GetTag(name, 0, out); }
    int GetTag(const char* name, int index, CLPComm<CWexleyTag1>& out) const;
    // The index-th child element of any name; 1 when found.
    int GetTag(int index, CLPComm<CWexleyTag1>& out) const;
    // The number of child elements of that name; of all children for null.
    int GetTagCount(const char* name) const;
    // 1 when the index-th child of that name exists.
    int IsTagExist(const char* name, int index) const;
    // The text of the index-th child of that name; empty when there is none.
    CString GetTagValue(const char* name, int index) const;

    // Appends a child element at the end and gives it; 1, or 0 for an empty
    // or null name.
    int AddTag(const char* name, CLPComm<CWexleyTag1>& out);
    // Appends a child element with the text.
    int AddTag(const char* name, const char* value, CLPComm<CWexleyTag1>& out);

    // The attribute's value and 1; 0 with value unchanged when there is none.
    int GetAttribute(const char* name, CString& value) const;
    // Sets (or adds) the attribute; 1, or 0 for an empty or null name or value.
    int SetAttribute(const char* name, const char* value);
    int IsAttributeExist(const char* name) const;

private:
    friend struct CWexleyTagMaker;
    CWexleyTag1(CWexleyDocument1* document, const CWexleyNodeHandle& node);
    ~CWexleyTag1() override;

    CLPComm<CWexleyDocument1> m_document;
    CWexleyNodeHandle* m_node;
};

// Preparing modes of Initialize (first argument).
constexpr int WEXLEY_INIT_EMPTY = 0;  // an empty document, ready to load or build
// Second argument: 1 keeps the bytes of texts as they are (CP932); the only
// form the system uses.
constexpr int WEXLEY_KEEP_BYTES = 1;

class CWexleyDocument1 : public CWexleyObject {
public:
    // Empties the document. mode WEXLEY_INIT_EMPTY and keep WEXLEY_KEEP_BYTES;
    // 1, or 0 for other values.
    int Initialize(int mode, int keep);
    // Reads the file (path in CP932), replacing the document. 1 on success;
    // 0 with the document as it was and GetLastError() set otherwise.
    int LoadFile(const char* path);
    // Reads the document from XML text, the same way.
    int LoadText(const char* text);
    // Writes the document with a Shift_JIS declaration, through a temporary
    // file beside it renamed into place. 1 on success.
    int SaveFile(const char* path);
    // The document as XML text (with declaration).
    CString GetText() const;

    // Makes a new root element of that name, dropping the document's content.
    int CreateRootTag(const char* name, CLPComm<CWexleyTag1>& out);
    // The root element; 0 when the document has none.
    int GetRootTag(CLPComm<CWexleyTag1>& out);

    const CWexleyError& GetLastError() const { return m_error; }

private:
    friend int WexleyCreateInstance(int, CWexleyDocument1**);
    friend class CWexleyTag1;
    struct Impl;
    CWexleyDocument1();
    ~CWexleyDocument1() override;
    int LoadBytes(const std::string& bytes, const std::string& file);

    Impl* m_impl;
    CWexleyError m_error;
};

// Interface number of the tag document.
constexpr int WEXLEY_IID_DOCUMENT1 = 1;

// Creates a tag document with a count of 1 for the caller. 1 on success; 0
// and *out null for an unknown interface number or a null out.
int WexleyCreateInstance(int iid, CWexleyDocument1** out);
// The same into a counted reference.
int WexleyCreateDocument(CLPComm<CWexleyDocument1>& out);
