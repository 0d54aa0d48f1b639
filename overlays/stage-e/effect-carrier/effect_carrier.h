// The effect carrier: a small actor that keeps an effect record at +0x14. Type 0 follows its parent and carries the
// effect 0x201; types 1 and 3 carry effect 0x202. When it is finished it records itself in the progress
// flags, sets its effect's state byte to 2 and drops the link. Its two effect set-ups are also routines of their own,
// which overlay data reaches. Four more routines, reached through data outside the modules, work on an actor record at
// the same offsets: a parent follower, a forwarding routine, a jump by byte +5 and a finishing routine.
#pragma once

#include "game/game.h"

namespace stage_e::effect_carrier {

/// The effect's record. It takes the carrier for its owner.
struct CarriedEffect : EffectActor {
    FIELD(u8, byte_07, 0x07)  // 0 for effect 0x201, 2 for effect 0x202
    FIELD(Ptr<Actor>, owner, 0x10)
};

struct EffectCarrier : Actor {
    FIELD(u8, type, 0x03)          // Type
    FIELD(u8, sub_state_05, 0x05)  // the index into the state-2 table, and into the jump table of the jump by +5
    FIELD(Ptr<CarriedEffect>, effect, 0x14)
};

enum Type : u8 { type_0 = 0, type_1 = 1, type_3 = 3 };

/// The carrier's main states beyond Life::running: 2 the table-driven finish, 3 closing.
enum Carrier : u8 { table_driven_finish = 2, closing = 3 };
constexpr u8 finish_kind_active = 2;  // stored in the kind/active byte by the finish

/// Bits that record a finished carrier, by type: types 1 and 3 in progress_800BF9FC, type 0 in
/// progress_800BFA06.
constexpr u8 type_1_finished = 0x80, type_3_finished = 0x40;
constexpr u8 type_0_finished = 0x01;
constexpr u8 parent_kind_active = 1;  // stored in the parent's kind/active byte when a type-0 carrier finishes

constexpr s32 effect_201 = 0x201, effect_202 = 0x202;
constexpr s32 effect_202_y_offset = 48, following_y_offset = 64;

/// Whether the effect's state byte is below 2: only then is it set to 2 (the caller skips a missing effect).
inline bool effect_below_state_2(Ptr<CarriedEffect> effect) { return effect->main_state() < 2; }

/// Writes the carrier's x, its y less `y_offset`, and its z into the effect. A carrier whose effect could not be made
/// has none to place: the game's code stored through the empty link into the lowest bytes of memory, which this skips.
inline void carry_effect(Ptr<EffectCarrier> self, s32 y_offset) {
    Ptr<CarriedEffect> effect = self->effect();
    if (!effect) return;
    effect->x() = self->x();
    effect->y() = u16(self->y()) - y_offset;
    effect->z() = self->z();
}

/// The finish, from the type test on: records the carrier by its type, then passes when its effect's state byte is
/// below 2. RUN(first, first + 0x7C, ...) after the block that has stored the flags and the closing state.
inline Answer record_finish(Ref<EffectCarrier> self, Var<u8> type, Ref<CarriedEffect> effect) {
    SECTION(0x00) {
        if (type != type_1) goto not_type_1;
        BLOCK(0x00, 7);
        progress_800BF9FC |= type_1_finished;
        goto let_go;
    not_type_1:
        BLOCK(0x1C, 2);
        if (type != type_3) goto not_type_3;
        BLOCK(0x24, 7);
        progress_800BF9FC |= type_3_finished;
        goto let_go;
    not_type_3:
        BLOCK(0x40, 2);
        if (type != type_0) goto let_go;
        BLOCK(0x48, 9);
        self->parent()->kind_active_byte() = parent_kind_active;
        progress_800BFA06 |= type_0_finished;
    let_go:
        JOIN(0x6C, 4);
        effect = self->effect();
        if (!effect) return done(false);
        BLOCK(0x7C, 5);
        v0 = 2;
        return done(effect_below_state_2(effect));
    }
}

}  // namespace stage_e::effect_carrier
