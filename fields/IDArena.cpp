// Where field objects live: blocks of one size class, carved in creation
// order out of chunks that hold only blocks of that class. The objects a
// group model creates one after the other sit next to each other in memory
// (a few runs, one per object size), where the general heap would spread
// them among the registry's own small allocations; a recalculation that
// walks a form's objects then touches a few contiguous runs.
//
// A chunk keeps the blocks given back to it for its next allocations and
// goes back to the system once the last of its objects is gone; the chunk
// its class allocates from stays and starts afresh from its beginning.
// Objects too large for the size classes come from the general heap. Single
// thread, as the registry.
//
// Built with the address checker (the checkers' build), every field object
// takes an allocation of its own from the general heap instead: the checker
// then reports a destroyed object that is used with the stacks of its
// allocation and of its destruction, and the leak checker reports a field
// object that nobody destroys (in a chunk it would stay reachable).
#include "fields/IDObject.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)

void* CIDObject::operator new(std::size_t size) { return ::operator new(size); }

void CIDObject::operator delete(void* block, std::size_t size) noexcept { ::operator delete(block, size); }

#else

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;  // also the chunks' alignment
constexpr std::size_t kGrain = 16;              // block sizes step and alignment
constexpr std::size_t kClasses = 32;            // blocks of 16 to 512 bytes
constexpr std::size_t kLargest = kGrain * kClasses;

struct FreeBlock {
    FreeBlock* next;
};

struct Chunk {
    std::size_t blockBytes;
    std::size_t live;       // blocks given out and not yet back
    std::size_t bump;       // offset of the first block never given out
    FreeBlock* freeBlocks;  // blocks given back, for reuse
    Chunk* prevSpare;       // the class's chunks with blocks to reuse
    Chunk* nextSpare;
    bool spare;             // in that list
};

// The header rounded up to the grain: the first block's offset.
constexpr std::size_t kFirstBlock = (sizeof(Chunk) + kGrain - 1) / kGrain * kGrain;

struct SizeClass {
    Chunk* current;  // the chunk allocations come from
    Chunk* spares;   // other chunks with blocks given back
};

// Plain data, valid for the whole run: objects destroyed during exit still
// find it.
SizeClass s_classes[kClasses];

Chunk* ChunkOf(void* block)
{
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1));
}

void AddSpare(SizeClass& sc, Chunk* c)
{
    c->prevSpare = nullptr;
    c->nextSpare = sc.spares;
    if (sc.spares)
        sc.spares->prevSpare = c;
    sc.spares = c;
    c->spare = true;
}

void RemoveSpare(SizeClass& sc, Chunk* c)
{
    if (c->prevSpare)
        c->prevSpare->nextSpare = c->nextSpare;
    else
        sc.spares = c->nextSpare;
    if (c->nextSpare)
        c->nextSpare->prevSpare = c->prevSpare;
    c->prevSpare = c->nextSpare = nullptr;
    c->spare = false;
}

Chunk* NewChunk(std::size_t blockBytes)
{
    void* memory = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!memory)
        throw std::bad_alloc();
    Chunk* c = static_cast<Chunk*>(memory);
    *c = Chunk{blockBytes, 0, kFirstBlock, nullptr, nullptr, nullptr, false};
    return c;
}

// A block of the chunk: the next never given out, else one given back; null
// when the chunk is full.
void* TakeBlock(Chunk* c)
{
    if (c->bump + c->blockBytes <= kChunkBytes) {
        void* block = reinterpret_cast<char*>(c) + c->bump;
        c->bump += c->blockBytes;
        ++c->live;
        return block;
    }
    if (FreeBlock* block = c->freeBlocks) {
        c->freeBlocks = block->next;
        ++c->live;
        return block;
    }
    return nullptr;
}

}  // namespace

void* CIDObject::operator new(std::size_t size)
{
    if (size == 0 || size > kLargest)
        return ::operator new(size);
    SizeClass& sc = s_classes[(size - 1) / kGrain];
    if (sc.current) {
        if (void* block = TakeBlock(sc.current))
            return block;
    }
    // The current chunk is full: the next one is a chunk with blocks given
    // back, else a new one.
    Chunk* next = sc.spares;
    if (next)
        RemoveSpare(sc, next);
    else
        next = NewChunk(((size - 1) / kGrain + 1) * kGrain);
    sc.current = next;
    return TakeBlock(next);
}

void CIDObject::operator delete(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    SizeClass& sc = s_classes[(size - 1) / kGrain];
    Chunk* c = ChunkOf(block);
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->next = c->freeBlocks;
    c->freeBlocks = freed;
    --c->live;
    if (c == sc.current) {
        // Emptied: the next objects are carved from its start again, side
        // by side as the first ones were.
        if (c->live == 0) {
            c->bump = kFirstBlock;
            c->freeBlocks = nullptr;
        }
        return;
    }
    if (c->live == 0) {
        if (c->spare)
            RemoveSpare(sc, c);
        std::free(c);
    } else if (!c->spare) {
        AddSpare(sc, c);
    }
}

#endif
