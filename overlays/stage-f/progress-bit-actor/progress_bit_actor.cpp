// The progress-bit three-part actor: its parts come from the resident program, its instance bit in progress_800BFA13
// picks their layout and where its sub-sequence starts, and its activation byte starts a countdown of 30 frames that
// ends with a call of resident_80042310. It spawns one variant actor where it stands; a second body spawns the same
// for any record.
#include "game/part.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-f/sub_kind_actor.h"

namespace stage_f_progress_bit_actor {
namespace {

struct ProgressBitActor : Actor {
    FIELD(u8, instance_number, 0x03)      // the bit of progress_800BFA13 that belongs to this actor
    FIELD(u8, sub_sequence, 0x05)         // its sub-sequence of func_8011BD6C
    FIELD(u8, countdown_sub_state, 0x06)  // a Countdown
    FIELD(u8, activation_byte, 0x2B)      // 1 at rest starts the countdown
    FIELD(s16, countdown, 0x40)
    FIELD(u8, layout_choice, 0x5E)  // 1 while its bit was clear at set-up
};

struct State {
    enum : u8 { set_up, built, halted, retired };
};

struct Countdown {
    enum : u8 { at_rest, counting, re_arming };
};

constexpr Cell<u32> resource_800ECFA0 = resource_ptr_table[18], resource_800ECFA4 = resource_ptr_table[19];
constexpr Address part_layout = 0x80133210;

// value_18: handed on to resident_80051B04
constexpr s32 resident_800519E0_a1 = 3, value_18 = 18, countdown_frames = 30;
constexpr u8 activating_value = 1, sub_sequence_start = 4;
/// The codes passed to resident_8004ED94: the first while layout_choice is nonzero (the bit was clear at set-up).
constexpr s32 bit_clear_code = 97, bit_set_code = 98;

/// (actor, layout choice, value): lays the parts out and writes the choice into layout_choice.
constexpr Routine configure_parts{0x8011BC60};
/// (actor, value): one frame of the sub-sequence on byte +5.
constexpr Routine state_routine{0x8011BD6C};

/// Makes a fresh record the variant actor that stands where the spawner stands.
void dress_variant(Ptr<Actor> variant, Ptr<Actor> spawner) {
    variant->behaviour() = stage_f_sub_kind::sub_kind_actor_behaviour;
    variant->variant() = stage_f_sub_kind::Variant::sub_kind_5;
    variant->x() = u16(spawner->x());
    variant->y() = u16(spawner->y());
    variant->z() = u16(spawner->z());
}

Answer progress_bit_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ProgressBitActor> self{s1};
    constexpr Int state{s0}, sub_state{v1};

    ROUTINE(0x8011C02C, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == State::built) goto built;
        BLOCK(0x8011C050, 2);
        if (s32(state) < 2) goto set_up;
        BLOCK(0x8011C058, 2);
        if (state == State::halted) goto finish;
        BLOCK(0x8011C060, 2);
        if (state == State::retired) goto call_8007A624;
        BLOCK(0x8011C068, 2);
        goto finish;

    set_up:
        BLOCK(0x8011C070, 12);
        state = resource_ptr_table.address;  // the base of both words that the set-up reads
        CALL(resident_800519E0(self, resident_800519E0_a1, resource_800ECFA0, part_layout), 0x8011C0A0, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x8011C0A8, 6);
        self->resource() = resource_800ECFA4;
        if (progress_800BF873 != 0) goto retire;
        BLOCK(0x8011C0C0, 8);
        if (((progress_800BFA13 >> (self->instance_number() & 31)) & 1) == 0) goto bit_clear;
        BLOCK(0x8011C0E0, 7);
        self->layout_choice() = 0;
        a0 = self;
        a1 = resident_8001B7B0;
        a2 = 0;
        goto call_80077C40;

    bit_clear:
        BLOCK(0x8011C0FC, 5);
        CALL(configure_parts(self, 1, value_18), 0x8011C110, 4);
        a0 = self;
        a1 = resident_8001B7B0;
        a2 = 1;
    call_80077C40:
        JOIN(0x8011C120, 2);
        CALL(resident_80077C40(a0.as<Record>(), a1, a2), 0x8011C128, 15);
        self->kind_active_byte() = 1;
        self->extents(2) = 180;
        self->extents(3) = 180;
        self->flag_29() = 0;
        self->activation_byte() = 0;
        self->main_state() = self->main_state() + 1;
        if (self->layout_choice() != 0) goto spawn;
        BLOCK(0x8011C164, 2);
        self->sub_sequence() = sub_sequence_start;
        goto spawn;

    retire:
        BLOCK(0x8011C16C, 2);
        self->main_state() = State::retired;
    spawn:
        JOIN(0x8011C174, 8);
        self->extents(0) = 240;
        self->extents(1) = 480;
        CALL(resident_actor_alloc(self, 1, 3, 16), 0x8011C194, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8011C19C, 11);
        dress_variant(v0.as<Actor>(), self);
        goto finish;

    built:
        BLOCK(0x8011C1C8, 5);
        CALL(resident_8007778C(self), 0x8011C1DC, 2);
        if (v0 == 0) goto clear_bytes_29_2B;
        BLOCK(0x8011C1E4, 2);
        CALL(resident_80076D68(self), 0x8011C1EC, 4);
        sub_state = self->countdown_sub_state();
        if (word(sub_state) == word(state)) goto counting;
        BLOCK(0x8011C1FC, 2);
        if (s32(sub_state) < 2) goto at_rest;
        BLOCK(0x8011C204, 2);
        if (sub_state != Countdown::re_arming) goto tail;
        BLOCK(0x8011C20C, 2);
        self->kind_active_byte() = state;
        self->countdown_sub_state() = Countdown::at_rest;
    at_rest:
        JOIN(0x8011C214, 4);
        if (self->activation_byte() != activating_value) goto tail;
        BLOCK(0x8011C224, 9);
        self->countdown() = countdown_frames;
        self->countdown_sub_state() = self->countdown_sub_state() + 1;
        a0 = bit_set_code;
        if (self->layout_choice() == 0) goto call_8004ED94;
        BLOCK(0x8011C248, 1);
        a0 = bit_clear_code;
    call_8004ED94:
        JOIN(0x8011C24C, 4);
        CALL(resident_8004ED94(a0, 65), 0x8011C25C, 2);
        goto tail;

    counting:
        BLOCK(0x8011C264, 7);
        // The count is tested as it was stored, without reading it back.
        v0 = u16(self->countdown()) - 1;
        self->countdown() = v0;
        if (u16(v0) != 0) goto tail;
        BLOCK(0x8011C280, 5);
        self->kind_active_byte() = 2;
        self->countdown_sub_state() = self->countdown_sub_state() + 1;
        CALL(resident_80042310(), 0x8011C294);
    tail:
        BLOCK(0x8011C294, 3);
        CALL(state_routine(self, value_18), 0x8011C2A0, 2);
        CALL(resident_800518FC(self), 0x8011C2A8);
    clear_bytes_29_2B:
        BLOCK(0x8011C2A8, 3);
        self->flag_29() = 0;
        self->activation_byte() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x8011C2B4, 2);
        CALL(resident_8007A624(self), 0x8011C2BC);
    finish:
        BLOCK(0x8011C2BC, 5);
        return frame.ret();
    }
}

/// The variant actor of this kind, spawned where the record in a0 stands.
Answer spawn_variant_here() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> spawner{s0};

    ROUTINE(0x8011C2D0, 8) {
        frame.open();
        spawner = a0;
        CALL(resident_actor_alloc(spawner, 1, 3, 16), 0x8011C2F0, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8011C2F8, 14);
        dress_variant(v0.as<Actor>(), spawner);
    finish:
        JOIN(0x8011C330, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_progress_bit_actor

BODY(stage_f, func_8011C02C, stage_f_progress_bit_actor::progress_bit_actor());
BODY(stage_f, func_8011C2D0, stage_f_progress_bit_actor::spawn_variant_here());
