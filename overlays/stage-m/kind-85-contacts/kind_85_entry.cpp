// The kind-85 entry of list 0: while the main actor (or the record of a list-0 walk) touches it, the depth of the
// contact drives the main actor's vertical motion (or corrects its height directly), its speed is damped, and from the
// 61st frame of contact on the entry may put the main actor into main state 2, state 6.
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-m/routines.h"

namespace stage_m::kind_85_contacts {
namespace {

struct Kind85Entry : Actor {
    static constexpr u8 launch_mark = 2;  // in byte +0: the entry is marked so at a launch

    FIELD(u16, contact_frames, 0x64)      // consecutive frames of contact; 0 after one without
    FIELD(s16, vertical_extent_84, 0x84)  // its two vertical extents, enlarged for the test
    FIELD(s16, vertical_extent_86, 0x86)
};

/// Bits 2 and 3 of the actor's per-frame state byte (`state_byte`): while either is set the entry leaves it alone, and
/// a launch sets both.
constexpr u8 gate_bits = 0x0C;
/// Bits of the actor's `half_17E` and `flags_177` that choose the enlargement or block a launch.
constexpr u16 larger_enlargement_bit = 0x0040, launch_blocking_bit = 0x0400;
constexpr u8 launch_blocking_177_bit = 0x02;

/// How much the entry's vertical extents are enlarged for the test: with that bit, and without.
constexpr s32 larger_enlargement = 400, smaller_enlargement = 200;
constexpr s32 depth_base = 300;
/// The vertical speed bounds: the upper one, and the lower one below a depth of 500 and from it on.
constexpr s32 highest_speed = 640, lowest_speed_below_500 = -15872, lowest_speed_from_500 = -10240, depth_500 = 500;
constexpr s32 resident_80074590_a0 = 37;
/// What the flag byte 0x800BF848 holds after a contact while the scratchpad word is 0, and after one with launch_phase
/// at 1.
constexpr u8 flag_without_word = 1, flag_in_launch_phase_1 = 4;
constexpr u8 launch_phase_1 = 1;
/// The six action codes on which a contact switches the main actor into another state, and that state.
constexpr bool is_state_change_code(u32 code) { return code - 19 < 3 || code == 202 || code == 229 || code == 230; }
constexpr s32 switched_state = 18, switched_argument = 4;
/// The frame of contact from which the entry launches the actor, and the actor's state then.
constexpr s32 launch_frames = 61;
constexpr u8 launch_main_state = 2, launch_state = 6;

/// a0: the actor (the main actor, or the record of a list-0 walk), a1: the entry. a2 and a3 reach the contact test
/// as the caller left them.
Answer kind_85_contact() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<MainActor> actor{s1};
    constexpr Ref<Kind85Entry> entry{s2};
    constexpr Int depth{s0}, e1{s3}, e2{s4}, speed{v1}, answer{v0};

    ROUTINE(0x8010A93C, 19) {
        frame.open();
        actor = a0, entry = a1;
        if (progress_800BF80D != 0) goto finish;
        if (stage_m_object_end_flag != 0) goto finish;
        if (progress_800BF809 != 0) goto finish;
        BLOCK(0x8010A988, 8);
        if (progress_800BF80A != 0) goto finish;
        if ((actor->state_byte() & gate_bits) != 0) goto finish;

        BLOCK(0x8010A9A8, 7);
        e1 = u16(entry->vertical_extent_84());
        e2 = u16(entry->vertical_extent_86());
        if ((u16(actor->half_17E()) & larger_enlargement_bit) == 0) goto smaller;
        BLOCK(0x8010A9C4, 5);
        entry->vertical_extent_84() = e1 + larger_enlargement;
        entry->vertical_extent_86() = e2 + larger_enlargement;
        goto test;
    smaller:
        BLOCK(0x8010A9D8, 4);
        entry->vertical_extent_84() = e1 + smaller_enlargement;
        entry->vertical_extent_86() = e2 + smaller_enlargement;
    test:
        BLOCK(0x8010A9E8, 3);
        CALL(resident_80022F04(actor, entry), 0x8010A9F4, 18);
        if (v0 == 0) goto no_contact;
        progress_800BF81E = 0;
        {
            const u32 actor_extent = u16(actor->vertical_extent());
            const u32 entry_extent = u16(entry->vertical_extent_84());
            const u32 entry_y = u16(entry->y());
            const u32 actor_y = u16(actor->y());
            depth = actor_extent + entry_extent + depth_base - (entry_y - actor_y);
        }
        if (scratch_1F800090 != 0) goto word_set;
        BLOCK(0x8010AA3C, 6);
        flag_byte_800BF848 = flag_without_word;
        if (actor->byte_78() != 0) goto damp;
        BLOCK(0x8010AA54, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8010AA64, 2);
        goto damp;
    word_set:
        BLOCK(0x8010AA6C, 4);
        flag_byte_800BF848 = u8(scratch_1F800090);

    damp:
        BLOCK(0x8010AA7C, 10);
        speed = actor->speed();
        actor->speed() = speed - (s16(speed) >> 2);
        if (scratch_1F800094 == 0) goto drive;
        // Moved directly: the action code is left alone for this frame.
        BLOCK(0x8010AAA4, 9);
        {
            const u32 y = actor->fine_y();
            actor->fine_y() = y - u32(s16(depth) * 4096);
        }
        actor->half_50() = 0;
        actor->vertical_speed() = 0;
        goto count;

    drive:
        BLOCK(0x8010AAC8, 7);
        speed = u16(actor->vertical_speed()) - 2 * depth;
        actor->vertical_speed() = speed;
        if (s16(speed) < highest_speed + 1) goto lower_bound;
        BLOCK(0x8010AAE4, 3);
        actor->vertical_speed() = highest_speed;
        goto action;
    lower_bound:
        BLOCK(0x8010AAF0, 3);
        if (s16(depth) >= depth_500) goto from_500;
        BLOCK(0x8010AAFC, 3);
        if (s16(speed) >= lowest_speed_below_500) goto action;
        BLOCK(0x8010AB08, 3);
        actor->vertical_speed() = lowest_speed_below_500;
        goto action;
    from_500:
        BLOCK(0x8010AB14, 6);
        if (s16(speed) >= lowest_speed_from_500) goto action;
        BLOCK(0x8010AB2C, 4);
        actor->vertical_speed() = lowest_speed_from_500;

    action:
        BLOCK(0x8010AB3C, 12);
        if (!is_state_change_code(actor->action_code())) goto count;
        BLOCK(0x8010AB6C, 7);
        if (scratch_1F800090 == 0) goto switch_state;
        if (actor->launch_phase() != launch_phase_1) goto switch_state;
        BLOCK(0x8010AB88, 4);
        flag_byte_800BF848 = flag_in_launch_phase_1;
        goto count;
    switch_state:
        BLOCK(0x8010AB98, 4);
        CALL(resident_object_change_state(actor, switched_state, switched_argument), 0x8010ABA8);

    count:
        BLOCK(0x8010ABA8, 7);
        v0 = u16(entry->contact_frames()) + 1;
        entry->contact_frames() = v0;
        if (s16(v0) < launch_frames) goto finish_contact;
        BLOCK(0x8010ABC4, 9);
        if (actor->half_16E() == 0) goto finish_contact;
        if (object_gate_byte != 0) goto finish_contact;
        BLOCK(0x8010ABE8, 14);
        if ((actor->flags_177() & launch_blocking_177_bit) != 0) goto finish_contact;
        if (actor->byte_78() != 0) goto finish_contact;
        if ((u16(actor->half_17E()) & launch_blocking_bit) != 0) goto finish_contact;

        // The launch: +7 is 0 only when resident_80022D08 answers nonzero.
        BLOCK(0x8010AC20, 5);
        answer = 1;
        if (progress_800BFAD5 != 0) goto launch;
        BLOCK(0x8010AC34, 2);
        CALL(resident_80022D08(actor, nullptr, 1, 1), 0x8010AC3C, 1);
        answer = answer == 0 ? 1 : 0;
    launch:
        BLOCK(0x8010AC40, 12);
        actor->byte_07() = answer;
        actor->main_state() = launch_main_state;
        actor->state() = launch_state;
        actor->sub_state() = 0;
        actor->state_byte() = actor->state_byte() | gate_bits;
        entry->kind_active_byte() = Kind85Entry::launch_mark;
        entry->half_40() = 0;

    finish_contact:
        BLOCK(0x8010AC70, 2);
        entry->byte_5E() = 1;  // 1 after every frame of contact
    restore_extents:
        BLOCK(0x8010AC78, 3);
        entry->vertical_extent_84() = e1;
        entry->vertical_extent_86() = e2;
        goto finish;

    no_contact:
        // The extents are given back here too: left enlarged, they would be enlarged again on every frame without
        // contact.
        BLOCK(0x8010AC84, 1);
        entry->contact_frames() = 0;
        goto restore_extents;

    finish:
        BLOCK(0x8010AC88, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::kind_85_contacts

BODY(stage_m, func_8010A93C, stage_m::kind_85_contacts::kind_85_contact());
