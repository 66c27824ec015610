#pragma once
// Batch mode: while an instance lives, the data model works for the batch
// processing (opening a record does not create "CommonData" and destroying
// it does not destroy it). Instances nest.

class CRvxBatProcMode {
public:
    CRvxBatProcMode() { ++m_bBatProcMode; }
    ~CRvxBatProcMode() { --m_bBatProcMode; }
    CRvxBatProcMode(const CRvxBatProcMode&) { ++m_bBatProcMode; }
    // The class has no data of its own: assignment copies nothing.
    CRvxBatProcMode& operator=(const CRvxBatProcMode&) { return *this; }

    static int IsBatProcessing() { return m_bBatProcMode != 0 ? 1 : 0; }

private:
    static inline int m_bBatProcMode = 0;
};
