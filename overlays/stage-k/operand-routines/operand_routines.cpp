// Leaf routines that tables in overlay data or the resident program run on an actor record: each applies the operand
// that the installed state-table entry left in the record, or sets the byte +0x5E, and answers 1 (the 0x800BF841 test
// answers whether that byte is nonzero).
#include "game/game.h"
#include "game/progress.h"

namespace stage_k::operand_routines {
namespace {

/// The record as these routines see it: the operand is the second halfword of the state-table entry that
/// resident_80040D68 installs.
struct Operated : Actor {
    FIELD(u8, operand_byte, 0x72)  // the low byte of the operand
    FIELD(s16, operand, 0x72)
};

/// A byte of the record counted up by the operand's offset from +4: 0 the main state, 1 the sub-state.
struct CountedByte : Record {
    FIELD(u8, value, 0x04)
};

constexpr Address set_byte_5E_from_v0 = 0x8010DFE0;

/// Stores the operand's low byte in progress byte 0x800BF841, which stops the hovering and other per-frame steps while
/// it is nonzero.
Answer set_progress_800BF841() {
    constexpr Ref<Operated> self{a0};

    STORES(0x8010D468);
    ROUTINE(0x8010D460, 5) {
        v1 = self->operand_byte();
        progress_800BF841 = u8(v1);
        return ret(1);
    }
}

/// Moves the step byte on by the operand, wrapping at 256.
Answer add_operand_to_step() {
    constexpr Ref<Operated> self{a0};

    STORES(0x8010D484);
    ROUTINE(0x8010D474, 7) {
        v0 = self->step();
        v1 = self->operand_byte();
        self->step() = u8(v0 + v1);
        return ret(1);
    }
}

/// Counts up the byte at +4 + operand: operand 0 the main state, 1 the sub-state. The operand is not bounded: it may
/// name a byte outside the record, as the table gives it.
Answer count_up_byte() {
    constexpr Ref<Operated> self{a0};
    constexpr Int counted{v1};

    STORES(0x8010DB5C);
    ROUTINE(0x8010DB44, 9) {
        counted = self->operand();
        counted = counted + a0;
        counted.as<CountedByte>()->value() = u8(counted.as<CountedByte>()->value() + 1);
        return ret(1);
    }
}

Answer set_byte_5E() {
    constexpr Ref<Operated> self{a0};

    STORES(0x8010DFB8);
    ROUTINE(0x8010DFB4, 4) {
        self->byte_5E() = 1;
        return ret(1);
    }
}

/// Answers whether progress byte 0x800BF841 is nonzero; when it is, it also sets the byte +0x5E, through the next
/// routine.
Answer set_byte_5E_while_800BF841_set() {
    ROUTINE(0x8010DFC4, 5) {
        v1 = progress_800BF841;
        v0 = 1;
        if (v1 != 0) return leave(set_byte_5E_from_v0);
        BLOCK(0x8010DFD8, 2);
        return ret(0);
    }
}

/// Stores the low byte of v0 as the caller leaves it in the byte +0x5E.
Answer set_byte_5E_from_v0_body() {
    constexpr Ref<Operated> self{a0};

    STORES(0x8010DFE0);
    ROUTINE(0x8010DFE0, 3) {
        self->byte_5E() = u8(v0);
        return ret(1);
    }
}

/// Hands the operand, widened with its sign, to the progress word 0x800BF850.
Answer store_operand_in_800BF850() {
    constexpr Ref<Operated> self{a0};

    STORES(0x8010E524);
    ROUTINE(0x8010E51C, 5) {
        v0 = self->operand();
        progress_800BF850 = s32(v0);
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_k::operand_routines

BODY(stage_k, func_8010D460, stage_k::operand_routines::set_progress_800BF841());
BODY(stage_k, func_8010D474, stage_k::operand_routines::add_operand_to_step());
BODY(stage_k, func_8010DB44, stage_k::operand_routines::count_up_byte());
BODY(stage_k, func_8010DF90, stage_k::operand_routines::count_up_byte());
BODY(stage_k, func_8010DFB4, stage_k::operand_routines::set_byte_5E());
BODY(stage_k, func_8010DFC4, stage_k::operand_routines::set_byte_5E_while_800BF841_set());
BODY(stage_k, func_8010DFE0, stage_k::operand_routines::set_byte_5E_from_v0_body());
BODY(stage_k, func_8010E51C, stage_k::operand_routines::store_operand_in_800BF850());
