// The one scope over the registry's mode flags.
//
// A CIDModeScope saves the modes it is given when it begins, sets them to the
// new value, and puts back exactly the saved values when it ends. The end runs
// also when a calculation throws on the way (the destructor runs while the
// exception unwinds the stack), so a failing Calc never leaves automatic
// calculation, row growth or view refresh switched off behind it.
//
// The scope does nothing else on the way out: it neither recalculates nor
// refreshes the view. Code that does so once the modes are back says so
// itself, after the scope or after Restore, and only on the normal way out:
//
//     {
//         CIDModeScope quiet(CIDModeScope::AutoCalc | CIDModeScope::UpdateView, 0);
//         ... changes that should neither recalculate nor refresh one by one ...
//     }
//     if (CIDObject::zIsAutoCalc())
//         CIDObject::zCalcAll();
//
// Restore puts some of the modes back early (row growth before the row
// groups are brought in line, automatic calculation after the final
// recalculation); the end of the scope then leaves those alone. A scope built
// with modes alone keeps them: it changes nothing now and puts the saved
// values back at its end, whatever happened to them meanwhile.
//
// Scopes nest: an inner scope saves what the outer one set and puts that back.
// Objects are meant to live on the stack (or in an object whose life is the
// scope); they can be neither copied nor moved.
#pragma once

#include "fields/IDObject.h"

class CIDModeScope {
public:
    // The modes, one bit each; combine them with |.
    enum Mode : unsigned {
        AutoCalc = 1u << 0,         // zIsAutoCalc, zSetAutoCalc
        StructAutoGrow = 1u << 1,   // zIsStructAutoGrow, zSetStructAutoGrow
        UpdateView = 1u << 2,       // zGetUpdateViewMode, zSetUpdateViewMode
        IDException = 1u << 3,      // zGetIDExceptionMode, zSetIDExceptionMode
        CalcLoopBreak = 1u << 4,    // zGetCalcLoopBreakMode, zSetCalcLoopBreakMode
        RelationAllCalc = 1u << 5,  // zGetRelationAllCalc, zSetRelationAllCalc
        ReadGuard = 1u << 6,        // zIsReadGuard, zSetReadGuard (the tests' read guard)
    };
    // The registry's six modes; the read guard of the tests is not one of
    // them, so that a scope that quiets every mode leaves the guard as it is.
    static constexpr unsigned kAllModes = (1u << 6) - 1;
    static constexpr unsigned kKnownModes = kAllModes | ReadGuard;

    // Saves the given modes and sets each of them to value.
    CIDModeScope(unsigned modes, int value) : CIDModeScope(modes)
    {
        if (m_held & AutoCalc)
            CIDObject::zSetAutoCalc(value);
        if (m_held & StructAutoGrow)
            CIDObject::zSetStructAutoGrow(value);
        if (m_held & UpdateView)
            CIDObject::zSetUpdateViewMode(value);
        if (m_held & IDException)
            CIDObject::zSetIDExceptionMode(value);
        if (m_held & CalcLoopBreak)
            CIDObject::zSetCalcLoopBreakMode(value);
        if (m_held & RelationAllCalc)
            CIDObject::zSetRelationAllCalc(value);
        if (m_held & ReadGuard)
            CIDObject::zSetReadGuard(value);
    }

    // Saves the given modes and leaves them as they are.
    explicit CIDModeScope(unsigned modes) : m_held(modes & kKnownModes)
    {
        m_autoCalc = m_held & AutoCalc ? CIDObject::zIsAutoCalc() : -1;
        m_structAutoGrow = m_held & StructAutoGrow ? CIDObject::zIsStructAutoGrow() : -1;
        m_updateView = m_held & UpdateView ? CIDObject::zGetUpdateViewMode() : -1;
        m_idException = m_held & IDException ? CIDObject::zGetIDExceptionMode() : -1;
        m_calcLoopBreak = m_held & CalcLoopBreak ? CIDObject::zGetCalcLoopBreakMode() : -1;
        m_relationAllCalc = m_held & RelationAllCalc ? CIDObject::zGetRelationAllCalc() : -1;
        m_readGuard = m_held & ReadGuard ? CIDObject::zIsReadGuard() : -1;
    }

    ~CIDModeScope() { Restore(m_held); }

    CIDModeScope(const CIDModeScope&) = delete;
    CIDModeScope& operator=(const CIDModeScope&) = delete;

    // The value the mode had when the scope began; -1 for a mode the scope
    // was not given.
    int Saved(Mode mode) const
    {
        switch (mode) {
        case AutoCalc: return m_autoCalc;
        case StructAutoGrow: return m_structAutoGrow;
        case UpdateView: return m_updateView;
        case IDException: return m_idException;
        case CalcLoopBreak: return m_calcLoopBreak;
        case RelationAllCalc: return m_relationAllCalc;
        case ReadGuard: return m_readGuard;
        }
        return -1;
    }

    // Puts back now the saved values of those of the given modes that the
    // scope still holds; the end of the scope leaves them as they are then.
    void Restore(unsigned modes = kKnownModes)
    {
        modes &= m_held;
        m_held &= ~modes;
        if (modes & AutoCalc)
            CIDObject::zSetAutoCalc(m_autoCalc);
        if (modes & StructAutoGrow)
            CIDObject::zSetStructAutoGrow(m_structAutoGrow);
        if (modes & UpdateView)
            CIDObject::zSetUpdateViewMode(m_updateView);
        if (modes & IDException)
            CIDObject::zSetIDExceptionMode(m_idException);
        if (modes & CalcLoopBreak)
            CIDObject::zSetCalcLoopBreakMode(m_calcLoopBreak);
        if (modes & RelationAllCalc)
            CIDObject::zSetRelationAllCalc(m_relationAllCalc);
        if (modes & ReadGuard)
            CIDObject::zSetReadGuard(m_readGuard);
    }

private:
    unsigned m_held;  // the modes still to put back
    // The saved values, -1 for the modes not given.
    int m_autoCalc;
    int m_structAutoGrow;
    int m_updateView;
    int m_idException;
    int m_calcLoopBreak;
    int m_relationAllCalc;
    int m_readGuard;
};
