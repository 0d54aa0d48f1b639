// The actor near the end of a hanging strip: it keeps 40 units short of the strip's length, moves the main
// actor with the strip's vertical speed while its contact byte is set, and owns one companion by its variant: made
// at set-up, or spawned while the strip moves, gated by a progress bit that stays set while that companion lives.
#include "game/compare_tree.h"
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-e/hanging-strip/hanging_strip.h"

namespace stage_e_hanging_strip {
namespace {

/// One entry a variant.
struct CompanionEntry : Record {
    // entry() steps through the table by this size, so variant 2 is read at 0x80137680, 20 bytes
    // in.
    static constexpr u32 size = 10;
    FIELD(s16, id, 0x02)
    FIELD(u8, byte_4, 0x04)
    FIELD(u16, value_6, 0x06)
    FIELD(u16, value_8, 0x08)
};
constexpr Array<CompanionEntry> companion_entries{0x8013766C};

/// The parent record: the strip that the end hangs from.
struct EndParent : HangingStrip {
    FIELD(u8, spawn_stop, 0x46)  // nonzero: no companion spawns
    FIELD(u8, byte_BF, 0xBF)     // 1 while the end is in contact or held, 0 when that ends
};

// Two state values run side by side in this record. run_sub_state follows contact and holding,
// companion_mode follows the companion, and neither one is consulted when the other changes.
struct StripEnd : Actor {
    FIELD(u8, run_sub_state, 0x05)       // RunSubState
    FIELD(Ptr<EndParent>, parent, 0x10)  // the strip it hangs from
    FIELD(u8, hold_byte, 0x5E)
    NESTED(ShortVector, local_offset, 0x88)
    NESTED(ShortTriple, vector_90, 0x90)  // written by resident_80051D90
    FIELD(u8, companion_mode, 0xBF)       // CompanionMode
};

/// The record that the companion of any other variant becomes.
struct MadeCompanion : Actor {
    NESTED(ShortVector, vector_88, 0x88)
    FIELD(u8, byte_5E, 0x5E)
    FIELD(s16, value_60, 0x60)
    FIELD(s16, value_62, 0x62)
    FIELD(s16, value_64, 0x64)
    FIELD(s16, value_68, 0x68)
};

/// Values of StripEnd::run_sub_state.
struct RunSubState {
    // free leads to in_contact or held, and both lead back to free, never directly to each other.
    enum : u8 { free, in_contact, held };
};

/// Values of StripEnd::companion_mode.
struct CompanionMode {
    // Mode 0 waits until the table id is reported, mode 1 has no live companion and may spawn one,
    // mode 2 carries its companion along, and mode 3 waits for its companion to end and then
    // records that. Modes 0, 2 and 3 all end in mode 1, and a spawn leads from mode 1 to mode 2.
    enum : u8 { mode_0, mode_1, mode_2, mode_3 };
};

constexpr s32 resident_80051B70_a1 = 12, resident_80051B70_a2 = 5;
constexpr u8 end_part_byte_3F = 16;
constexpr s16 end_part_half_02 = 712;
constexpr s16 variant_3_heading = -1024, variant_9_heading = 512;
constexpr s16 end_half_80 = 130, end_half_82 = 260, end_half_84 = 25, end_half_86 = 50;
constexpr s16 offset_short_of_length = 40;
constexpr s16 a1_800778E4 = 712;
constexpr s32 made_alloc_a1 = 2, made_alloc_a2 = 2, made_alloc_a3 = 8;
constexpr s16 made_vector_y = 712;
// The sum of 4, 8 and 16, the bits of variants 1, 2 and 4. It must change together with the bits
// passed to spawn_for_bit.
constexpr u8 spawn_bits = 0x1C;  // of progress_800BF9FC: one for each spawning variant
// The limit itself still spawns: y = -1999 passes, y = -2000 does not.
constexpr s16 lowest_spawn_y = -1999;
constexpr s16 companion_offset_y = 696;  // mode 2 keeps the companion at the actor, its y this much greater
constexpr u8 mode_ending_state = 2;      // the companion's state that ends modes 2 and 3
constexpr s32 a0_80040B48 = 76;

constexpr Ref<StripEnd> actor{s0};
constexpr Ptr<Actor> no_companion{Address(0)};
// Several names share a register. Reading variant destroys mode, so mode must be fully tested
// first; made, N and K are all v0, the answer of the call just made, and must be stored before
// another call.
constexpr Int main_state{v1}, sub_state{v1}, mode{v1}, variant{v1}, made{v0}, N{v0}, K{v0}, flag_value{v0};
constexpr Ref<Actor> companion{a0};

Ptr<CompanionEntry> entry() { return companion_entries[actor->variant()]; }

/// The first half of the placement: the offset (0, length - 40, 0) from the strip's anchor.
void set_local_offset() {
    const Ptr<StripAnchor> anchor = actor->parent()->anchor_record();
    actor->local_offset()->x() = 0;
    actor->local_offset()->z() = 0;
    // A length of 400 puts the end at 360. The length is read again on each placement, so the end
    // follows a strip that grows or shrinks.
    actor->local_offset()->y() = s16(anchor->length() - offset_short_of_length);
}

// Call this only after resident_80051D90 has filled vector_90 for the current offset; before that
// the actor would be moved to the previous result.
void copy_vector_90() {
    actor->x() = actor->vector_90()->x();
    actor->y() = actor->vector_90()->y();
    actor->z() = actor->vector_90()->z();
}

void set_byte_0D_and_part() {
    // The bit is added with OR so that the other bits of the byte survive. Only the first part is
    // changed.
    actor->byte_0D() |= 4;
    const Ptr<Part> L = actor->part()[0];
    L->byte_3F() = end_part_byte_3F;
    L->half_02() = end_part_half_02;
}

void set_up_halves_and_state() {
    actor->half_80() = end_half_80;
    actor->half_82() = end_half_82;
    actor->half_84() = end_half_84;
    actor->half_54() = 0;
    actor->half_58() = 0;
    actor->kind_active_byte() = 1;
    actor->contact() = 0;
    actor->byte_2B() = 0;
    actor->hold_byte() = 0;
    actor->half_86() = end_half_86;
    // Moving the state on by one is what keeps set-up from running again on the next call.
    actor->main_state() = u8(actor->main_state() + 1);
}

// The caller must have checked N for null, since the first store already writes through it. The
// new record takes its id, variant and two values from the table entry of the end's own variant.
void make_other_variant_companion(Ptr<MadeCompanion> N) {
    N->behaviour() = resident_80040558;
    N->vector_88()->x() = 0;
    N->vector_88()->y() = made_vector_y;
    N->vector_88()->z() = 0;
    N->byte_5E() = 2;
    N->half_0E() = entry()->id();
    N->variant() = entry()->byte_4();
    N->value_68() = entry()->value_6();
    N->value_60() = entry()->value_8();
    // This reads value_68 back, so it must follow the store above: a table value of 0 gives 1, any
    // other gives 4.
    N->value_62() = N->value_68() == 0 ? 1 : 4;
    N->value_64() = 2;
    N->byte_2A() = 0;
}

// The block that clears the companion link and finishes. No label leads to it; spawn_for_bit
// reaches it by this address. The mode stays 1, so a refused spawn is tried again on the next
// running step.
constexpr Address no_spawn = 0x801284E4;

/// Spawns the companion of a moving strip while `bit` of progress_800BF9FC is clear; the spawner returns to first +
/// 0x3C. RUN(first, first + 0x34, ...). Variant 1's copy is run into, the others are branched to.
Answer spawn_for_bit(u8 bit) {
    // Block positions are offsets from the caller's first address, which lets one body serve three
    // places. For variant 1, 0x801283FC + 0x3C is 0x80128438, where the caller sets the bit.
    SECTION(0) {
        JOIN(0x00, 5);
        if (actor->y() < lowest_spawn_y) return continue_at(no_spawn);
        BLOCK(0x14, 8);
        // The progress byte is global, so a set bit also refuses a spawn to another end of the
        // same variant.
        if (progress_800BF9FC & bit) return continue_at(no_spawn);
        BLOCK(0x34, 2);
        // The caller still has to set the bit and store the answer; this routine only tests the
        // bit.
        return leave_to_callee(spawn_kind_2_object(actor), 0x3C);
    }
}

// Set-up picks the heading, the starting companion mode and the first position. Each running step
// then goes in a fixed order: contact state, placement from the strip, companion. The companion
// step relies on the position that the placement has just written.
Answer strip_end_behaviour() {
    constexpr Frame frame{40, 16, s0, ra, s3, s2, s1};

    ROUTINE(0x80127E94, 11) {
        frame.open();
        actor = a0;
        s1 = area_number.address;
        s2 = companion_entries.address;
        main_state = actor->main_state();
        RUN(0x80127EC0, 0x80127EEC, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80127EF4, 3);
            CALL(resident_80051B70(actor, resident_80051B70_a1, resident_80051B70_a2), 0x80127F00, 2);
            // A nonzero answer leaves before main_state is advanced here, so nothing below has
            // been set up yet.
            if (v0 != 0) goto finish;
            BLOCK(0x80127F08, 13);
            set_byte_0D_and_part();
            // Variant 3 gets heading -1024, variant 9 gets 512 and the rest 0. The value travels
            // in v0 to the shared store.
            if ((variant = actor->variant()) == 3) goto heading_of_variant_3;
            BLOCK(0x80127F3C, 3);
            if (variant != 9) goto heading_0;
            BLOCK(0x80127F48, 2);
            v0 = variant_9_heading;
            goto store_heading;
        heading_of_variant_3:
            BLOCK(0x80127F50, 2);
            v0 = variant_3_heading;
            goto store_heading;
        heading_0:
            BLOCK(0x80127F58, 1);
            v0 = 0;
        store_heading:
            JOIN(0x80127F5C, 24);
            actor->heading() = v0;
            set_up_halves_and_state();
            // A nonzero value here selects mode 2 directly: the table id is not looked up and no
            // companion is made.
            if (progress_800BF873 == 0) goto table_check;
            BLOCK(0x80127FBC, 2);
            actor->companion_mode() = CompanionMode::mode_2;
            goto call_80051D90;
        table_check:
            BLOCK(0x80127FC4, 10);
            // The same question with the same id is asked again on each running step in mode 0. A
            // nonzero answer means mode 1 in both places.
            CALL(resident_8004D7EC(entry()->id(), 1), 0x80127FEC, 2);
            if (v0 == 0) goto by_variant;
            BLOCK(0x80127FF4, 4);
            // Clears the bits of all three spawning variants at once, not just this one's: 0xFF
            // becomes 0xE3.
            progress_800BF9FC &= u8(~spawn_bits);
            goto r_nonzero;
        variant_2:
            BLOCK(0x80128004, 3);
            CALL(resident_8004CC64(actor, 0), 0x80128010, 3);
            actor->companion() = made;
            goto to_mode_2;
        by_variant:
            BLOCK(0x8012801C, 2);
            if ((variant = actor->variant()) == 2) goto variant_2;
            BLOCK(0x80128024, 3);
            // Set before the test because variant 4 jumps away with it; variant 6 replaces it with
            // 2. These two are the only variants that enter mode 3.
            a1 = 1;
            if (variant == 4) goto call_8004CC64;
            BLOCK(0x80128030, 2);
            if (variant != 6) goto other_variant;
            BLOCK(0x80128038, 1);
            a1 = 2;
        call_8004CC64:
            JOIN(0x8012803C, 2);
            CALL(resident_8004CC64(actor, a1), 0x80128044, 4);
            actor->companion() = made;
            goto to_mode_3;
        other_variant:
            BLOCK(0x80128054, 4);
            CALL(resident_actor_alloc(actor, made_alloc_a1, made_alloc_a2, made_alloc_a3), 0x80128064, 3);
            // A failed allocation skips the filling in but still enters mode 0 with a null link.
            // Mode 0 looks only at the table id and never follows the link.
            if (!N) goto N_zero;
            BLOCK(0x80128070, 45);
            make_other_variant_companion(Ptr<MadeCompanion>{u32(N)});
        N_zero:
            JOIN(0x80128124, 3);
            actor->companion() = N;
            actor->companion_mode() = CompanionMode::mode_0;
            goto call_80051D90;
        r_nonzero:
            BLOCK(0x80128130, 1);
            actor->companion_mode() = CompanionMode::mode_1;
            JOIN(0x80128134, 3);
            actor->companion() = no_companion;
            goto call_80051D90;
        to_mode_2:
            BLOCK(0x80128140, 3);
            actor->companion_mode() = CompanionMode::mode_2;
            goto call_80051D90;
        to_mode_3:
            BLOCK(0x8012814C, 6);
            actor->companion_mode() = CompanionMode::mode_3;
        call_80051D90:
            JOIN(0x80128164, 11);
            // Set-up places the actor as well, so it already stands at the strip's end before the
            // first running step.
            set_local_offset();
            CALL(resident_80051D90(actor->parent()->anchor_record(), actor->local_offset(), actor->vector_90()),
                 0x80128190, 8);
            copy_vector_90();
            CALL(resident_800517F8(actor), 0x801281B0, 2);
            goto finish;
        }
        WHEN(Life::running) {
            BLOCK(0x801281B8, 5);
            actor->vertical_speed() = actor->parent()->vertical_speed();
            sub_state = actor->run_sub_state();
            RUN(0x801281CC, 0x801281F0, section::pass_wide_tree_of_three(sub_state));
            SELECT(sub_state)
            WHEN(RunSubState::free) {
                BLOCK(0x801281F8, 4);
                // Contact is tested before the hold byte, so it wins when both are set.
                if (actor->contact() != 0) goto in_contact;
                BLOCK(0x80128208, 8);
                if (actor->hold_byte() != 0) {
                    actor->parent()->byte_BF() = 1;
                    actor->run_sub_state() = RunSubState::held;
                }
                goto placement;
            in_contact:
                BLOCK(0x80128228, 4);
                actor->parent()->byte_BF() = 1;
                actor->run_sub_state() = RunSubState::in_contact;
                goto placement;
            }
            WHEN(RunSubState::in_contact) {
                BLOCK(0x80128238, 6);
                if (actor->contact() == 0) goto back_to_free;
                BLOCK(0x80128250, 4);
                actor->parent()->byte_BF() = 1;
                // Contact values other than 1 keep the state and the parent's byte but do not move
                // the main actor. The step that first sees contact only changes the state, so
                // carrying starts one step later.
                if (actor->contact() != 1) goto placement;
                BLOCK(0x80128260, 7);
                if (main_actor->byte_145() != 0) goto placement;
                BLOCK(0x8012827C, 5);
                // The shift turns the speed into the finer unit of fine_y: a speed of 3 adds 768.
                main_actor->fine_y() += actor->parent()->vertical_speed() << 8;
                goto placement;
            back_to_free:
                BLOCK(0x80128290, 8);
                // Held jumps here as well. Contact and holding are not looked at again until the
                // next step, so the parent's byte is 0 in between even if one of them continues.
                actor->parent()->byte_BF() = 0;
                actor->run_sub_state() = RunSubState::free;
                goto placement;
            }
            WHEN(RunSubState::held) {
                BLOCK(0x801282B0, 4);
                if (actor->hold_byte() == 0) goto back_to_free;
                BLOCK(0x801282C0, 3);
                actor->parent()->byte_BF() = 1;
            }
        placement:
            JOIN(0x801282CC, 4);
            // Contact counts for one step only. It has to be set again before the next step, or
            // in_contact falls back to free. Clearing it any earlier would hide it from the tests
            // above.
            actor->contact() = 0;
            JOIN(0x801282DC, 11);
            set_local_offset();
            CALL(resident_80051D90(actor->parent()->anchor_record(), actor->local_offset(), actor->vector_90()),
                 0x80128308, 8);
            copy_vector_90();
            CALL(resident_800517F8(actor), 0x80128328, 3);
            CALL(resident_800778E4(actor, a1_800778E4), 0x80128334, 2);
            // The second call is made only when the first one answers zero; the companion step
            // runs either way.
            if (v0 != 0) goto companion_step;
            BLOCK(0x8012833C, 2);
            CALL(resident_80077EBC(actor), 0x80128344);
        companion_step:
            BLOCK(0x80128344, 4);
            if ((mode = actor->companion_mode()) != CompanionMode::mode_0) goto other_modes;
            BLOCK(0x80128354, 10);
            CALL(resident_8004D7EC(entry()->id(), 1), 0x8012837C, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x80128384, 3);
            // Once the id is reported, the link is dropped and mode 0 is not entered again, since
            // only set-up selects it.
            actor->companion_mode() = CompanionMode::mode_1;
            actor->companion() = no_companion;
            goto finish;
        other_modes:
            BLOCK(0x80128390, 2);
            if (mode >= CompanionMode::mode_2) goto mode_2_or_above;

            // The strip must move, and only three variants spawn, each for a bit of its own.
            BLOCK(0x80128398, 6);
            if (actor->parent()->spawn_stop() != 0) goto finish;
            BLOCK(0x801283B0, 4);
            // A strip at rest spawns nothing; upward and downward speeds both pass.
            if (actor->parent()->vertical_speed() == 0) goto finish;
            BLOCK(0x801283C0, 4);
            if ((variant = actor->variant()) == 2) goto variant_2_spawn;
            BLOCK(0x801283D0, 2);
            if (variant < 3) goto variant_1_test;
            BLOCK(0x801283D8, 2);
            if (variant == 4) goto variant_4_spawn;
            BLOCK(0x801283E0, 2);
            goto finish;
        variant_1_test:
            BLOCK(0x801283E8, 3);
            if (variant != 1) goto finish;
            BLOCK(0x801283F4, 2);
            RUN(0x801283FC, 0x80128430, spawn_for_bit(4));
            JOIN(0x80128438, 4);
            // Set only after the spawn has been made. It blocks further spawns for variant 1 until
            // mode 2 sees the companion end.
            progress_800BF9FC |= 4;
            goto spawned;
        variant_2_spawn:
            RUN(0x80128448, 0x8012847C, spawn_for_bit(8));
            JOIN(0x80128484, 4);
            progress_800BF9FC |= 8;
            goto spawned;
        variant_4_spawn:
            RUN(0x80128494, 0x801284C8, spawn_for_bit(16));
            JOIN(0x801284D0, 3);
            progress_800BF9FC |= 16;
        spawned:
            JOIN(0x801284DC, 2);
            actor->companion_mode() = CompanionMode::mode_2;
            // K is still the spawn's answer in v0, so nothing between that call and this store may
            // change v0.
            actor->companion() = K;
            goto finish;
            BLOCK(0x801284E4, 2);
            actor->companion() = no_companion;
            goto finish;

        mode_2:
            BLOCK(0x801284EC, 2);
            // With a null link there is nothing to carry or to wait for, and the mode stays 2.
            if (!(companion = actor->companion())) goto finish;
            BLOCK(0x801284F4, 4);
            // Until the companion reaches its ending state it is only carried along. After that,
            // the variant's bit is cleared so that mode 1 can spawn again.
            if (companion->main_state() != mode_ending_state) goto keep_companion;
            BLOCK(0x80128504, 4);
            if ((variant = actor->variant()) == 2) goto clear_variant_2;
            BLOCK(0x80128514, 4);
            if (variant < 3) goto variant_below_3;
            BLOCK(0x80128524, 3);
            if (variant == 4) goto clear_variant_4;
            BLOCK(0x80128530, 2);
            goto back_to_mode_1;
        variant_below_3:
            BLOCK(0x80128538, 2);
            // A variant without a bit of its own returns to mode 1 and leaves the progress byte
            // alone.
            if (variant != 1) goto back_to_mode_1;
            BLOCK(0x80128540, 3);
            progress_800BF9FC &= u8(~4);
            JOIN(0x8012854C, 2);
            goto back_to_mode_1;
        clear_variant_2:
            BLOCK(0x80128554, 4);
            progress_800BF9FC &= u8(~8);
            goto back_to_mode_1;
        clear_variant_4:
            BLOCK(0x80128564, 5);
            progress_800BF9FC &= u8(~16);
        back_to_mode_1:
            JOIN(0x80128578, 5);
            // The link keeps its old value here. Mode 1 does not read it, and both a spawn and a
            // refused spawn overwrite it.
            actor->companion_mode() = CompanionMode::mode_1;
            JOIN(0x8012858C, 2);
            goto finish;
        keep_companion:
            BLOCK(0x80128594, 11);
            // Uses the position written earlier in the same step, so the companion does not lag
            // behind. An actor y of -1500 puts it at -804.
            companion->x() = actor->x();
            companion->y() = s16(actor->y() + companion_offset_y);
            companion->z() = actor->z();
            goto finish;

        mode_2_or_above:
            BLOCK(0x801285C0, 2);
            if (mode == CompanionMode::mode_2) goto mode_2;
            BLOCK(0x801285C8, 4);
            if (mode != CompanionMode::mode_3) goto finish;
            BLOCK(0x801285D8, 4);
            if (!(companion = actor->companion())) goto finish;
            BLOCK(0x801285E8, 4);
            // Mode 3 does not move its companion; it just waits here, step after step, for the
            // ending state.
            if (companion->main_state() != mode_ending_state) goto finish;
            BLOCK(0x801285F8, 3);
            if ((variant = actor->variant()) == 4) goto variant_4_flag;
            BLOCK(0x80128604, 2);
            if (variant != 6) goto call_80040B48;
            BLOCK(0x8012860C, 5);
            // Variant 6 records its end in bit 2 of this byte and variant 4 in bit 1, each leaving
            // the other's bit as it is.
            progress_800BFA0F |= 2;
            goto call_80040B48;
        variant_4_flag:
            BLOCK(0x80128620, 4);
            flag_value = progress_800BFA0F | 1;
            JOIN(0x80128630, 1);
            progress_800BFA0F = u8(flag_value);
        call_80040B48:
            JOIN(0x80128634, 2);
            CALL(resident_80040B48(a0_80040B48), 0x8012863C, 1);
            JOIN(0x80128640, 2);
            // Leaving mode 3 makes the call above happen once. Afterwards variant 4 can spawn
            // through mode 1, while variant 6 finds no spawn there.
            actor->companion_mode() = CompanionMode::mode_1;
            goto finish;
        }
        WHEN(Life::common_step) {
            BLOCK(0x80128648, 2);
            CALL(resident_8007A624(actor), 0x80128650);
        }
    finish:
        BLOCK(0x80128650, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_hanging_strip

BODY(stage_e, func_80127E94, stage_e_hanging_strip::strip_end_behaviour());
