// The five-variant object's life: a set-up that builds its parts and, for variants 3 and 4, a child; then one routine
// of its variant each frame between two resident per-frame calls.
#include "game/stage-g/assets.h"
#include "overlays/stage-g/five-variant-object/five_variant_object.h"

namespace stage_g::five_variant_object {
namespace {

// The lifecycle byte steers drive: a record in the set-up state goes to set_up, which either
// builds its parts and advances the byte or, when object_stack_count is below the part count,
// marks the record as ending. A running record is dispatched by variant through a jump table, as
// set_up does once to choose the variant's constants. The routines call each other by address, so
// a body here is reached through its Routine constant. The two variant bodies at the end wait in
// state 0 for a progress byte and do their work in state 1, starting on the frame after the gate
// opens.
constexpr Table<u8> part_counts{0x8012A114};  // two bytes a variant, the count first
constexpr Table<Ptr<TurnedPartDescription>> part_lists{0x8012A100};
// Both tables are indexed by the variant, which each user first compares, unsigned, with
// Variant::count; a larger index would jump through a word past the table.
constexpr Table<u32> set_up_cases{0x8010965C}, running_cases{0x80109674};
constexpr Cell<u32> resource_28 = resource_ptr_table[28], resource_block = resource_ptr_table[29];
constexpr s16 value_0x1000 = 0x1000;

/// A child description: what spawn_child makes the child of variants 3 and 4 from.
struct ChildDescription : Record {
    static constexpr u32 size = 16;
    FIELD(u8, kind_id_high, 0)  // its low seven bits are the high bits of the child's kind id, a1 of
                                // resident_8007AA38; the whole byte is copied to the child's +0x28
    FIELD(u8, kind_id_low, 1)
    FIELD(u8, byte_02, 2)
    FIELD(u8, byte_03, 3)
    FIELD(s16, x, 4)
    FIELD(s16, y, 6)
    FIELD(s16, z, 8)
    FIELD(Routine, behaviour, 12)
};
// Entries are 16 bytes apart, with no field at bytes 10 and 11: description 1 starts at
// 0x80129C5C.
constexpr Array<ChildDescription> child_descriptions{0x80129C4C};

constexpr Routine set_up_routine{0x80118880}, spawn_child{0x80118280}, variant_0_routine{0x80119990},
    variant_1_routine{0x801199EC}, set_1_driver{0x80119ADC}, set_2_driver{0x80119BAC}, set_3_driver{0x80119C7C};

// Both names stand for v1, so loading the variant overwrites the life value; drive has finished
// its life tests by then.
constexpr Int life{v1}, variant{v1};

Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FiveVariantObject> record{s0};

    STORES(0x80119884, 0x8011988C, 0x801198EC);
    ROUTINE(0x80119880, 8) {
        frame.open();
        record = a0;
        life = record->lifecycle_byte();
        if (life == Life::running) goto running;
        // The second argument counts 4-byte instructions: 2 from 0x801198A0 end at 0x801198A8,
        // where the next block starts. After a CALL, the address and count describe the stretch
        // that follows its return.
        BLOCK(0x801198A0, 2);
        if (s32(life) >= 2) goto idle_or_ending;
        BLOCK(0x801198A8, 2);
        if (life == Life::set_up) goto set_up_record;
        BLOCK(0x801198B0, 2);
        goto epilogue;
    idle_or_ending:
        BLOCK(0x801198B8, 3);
        if (life == Life::idle) goto epilogue;
        BLOCK(0x801198C4, 2);
        // This is also where a record lands that set_up could not give its parts; it gets this one
        // call and skips the running path.
        if (life == Life::ending) goto call_8007A624;
        BLOCK(0x801198CC, 2);
        goto epilogue;

    set_up_record:
        BLOCK(0x801198D4, 2);
        CALL(set_up_routine(record), 0x801198DC, 2);
        goto epilogue;

    running:
        BLOCK(0x801198E4, 3);
        record->byte_01() = true;
        CALL(resident_80077EBC(record), 0x801198F0, 5);
        // The variant is loaded only after the call, because v1 is not preserved across calls,
        // while the record pointer in s0 is.
        variant = record->variant();
        // An out-of-range variant loses only its own routine; resident_800518FC still runs for it.
        if (u32(variant) >= Variant::count) goto call_800518FC;
        BLOCK(0x80119904, 7);
        JUMP(running_cases[variant])
        CASE(0x80119920, 2) {
            CALL(variant_0_routine(record), 0x80119928, 2);
            goto call_800518FC;
        }
        CASE(0x80119930, 2) {
            CALL(variant_1_routine(record), 0x80119938, 2);
            goto call_800518FC;
        }
        CASE(0x80119940, 2) {
            CALL(set_1_driver(record), 0x80119948, 2);
            goto call_800518FC;
        }
        CASE(0x80119950, 2) {
            CALL(set_2_driver(record), 0x80119958, 2);
            goto call_800518FC;
        }
        CASE(0x80119960, 2) CALL(set_3_driver(record), 0x80119968);
        // The tail is a jump target in its own right, so a table word can lead straight to it
        // without a variant routine.
        ALSO(0x80119968);
        END_JUMP
    call_800518FC:
        BLOCK(0x80119968, 2);
        CALL(resident_800518FC(record), 0x80119970, 2);
        goto epilogue;

    call_8007A624:
        BLOCK(0x80119978, 2);
        CALL(resident_8007A624(record), 0x80119980);
    epilogue:
        BLOCK(0x80119980, 4);
        return frame.ret();
    }
}

// What the part loop carries from turn to turn sits in s registers, which survive the call made
// for each part.
constexpr Int n{s1}, counter{s3}, link{s4}, r{s5};
constexpr Cursor<TurnedPartDescription> d{s0};  // the part descriptions
constexpr Ref<Part> part{v0};

/// Builds the parts that the variant's list describes and sets the constants of its variant.
Answer set_up() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<FiveVariantObject> record{s2};

    STORES(0x80118884, 0x80118890, 0x80118894, 0x80118898, 0x8011889C, 0x801188A0, 0x801188A4, 0x801188A8, 0x801188C4,
           0x801188EC, 0x80118900, 0x80118904, 0x80118908, 0x8011890C, 0x80118910, 0x80118940, 0x8011894C, 0x8011895C,
           0x8011896C, 0x8011897C, 0x8011898C, 0x8011899C, 0x801189AC, 0x801189CC, 0x801189D8, 0x801189E4, 0x801189F0,
           0x80118A0C, 0x80118A10, 0x80118A14, 0x80118A1C, 0x80118A20, 0x80118A24, 0x80118A30, 0x80118A34, 0x80118A78,
           0x80118A80, 0x80118A90, 0x80118A98, 0x80118AB4, 0x80118ABC, 0x80118AC4, 0x80118ACC, 0x80118AF8, 0x80118B00,
           0x80118B08, 0x80118B0C, 0x80118B10, 0x80118B1C, 0x80118B24);
    ROUTINE(0x80118880, 25) {
        frame.open();
        record = a0;
        // The index is doubled to step over each variant's second byte: variant 3 reads byte 6.
        n = part_counts[2 * u32(record->variant())];
        record->part_count() = n;
        // Loaded ahead of the test, so that the early jump to store_life writes the ending state;
        // the normal path replaces v0 at finish.
        v0 = Life::ending;
        {
            // object_stack_count first, then the part count read again.
            const s32 stack_count = object_stack_count;
            // An equal count is enough: 5 parts pass with a count of 5, while 4 ends the record.
            // By then part_count is already stored, but part_count_copy and the links are not.
            if (stack_count < s32(record->part_count())) goto store_life;
        }

        BLOCK(0x801188E4, 19);
        record->part_count_copy() = n;
        r = resource_28;
        record->byte_0D() = 0;
        record->byte_0B() = 0;
        actor_presets::clear_halves_54_to_58(record);
        d = part_lists[record->variant()];
        // The loop tests its counter only at the bottom, so a list of no parts has to be skipped
        // here.
        if (record->part_count() == 0) goto parts_built;
        BLOCK(0x80118930, 2);
        counter = 0;
        // The links are consecutive words, one a part: the third part's pointer is at record +
        // 0xC8.
        link = record + 0xC0;
    next_part:
        JOIN(0x80118938, 2);
        counter = counter + 1;
        CALL(resident_8007AAE8(), 0x80118940, 50);
        // The link must be filled first, since the copies below reach the part through it.
        at<u32>(link) = part;
        // Halfwords 0 to 6 are read unsigned, halfword 7 signed.
        part_at_link(link)->half_06() = u16(d->half_00());
        // The first four halfwords change places: description +0 goes to part +6, and +2, +4, +6
        // go to part +0, +2, +4. From +8 to +0xC the offsets agree.
        part_at_link(link)->half_00() = u16(d->half_02());
        part_at_link(link)->half_02() = u16(d->half_04());
        part_at_link(link)->half_04() = u16(d->half_06());
        part_at_link(link)->half_08() = u16(d->half_08());
        part_at_link(link)->half_0A() = u16(d->half_0A());
        part_at_link(link)->half_0C() = u16(d->half_0C());
        {
            const s32 k = d->half_0E();
            // The resource holds offsets from its own start, after one leading word. With k = 2
            // the word at r + 12 is read, and adding r makes it an address.
            part_at_link(link)->word_40() = at<u32>(r + 4 + 4 * k) + r;
        }
        part_at_link(link)->half_38() = value_0x1000;
        part_at_link(link)->half_3A() = value_0x1000;
        part_at_link(link)->half_3C() = value_0x1000;
        ++d;
        link = link + 4;
        if (s32(counter) < s32(record->part_count())) goto next_part;

    parts_built:
        BLOCK(0x80118A08, 15);
        record->half_B8() = value_0x1000;
        record->half_BA() = value_0x1000;
        record->half_BC() = value_0x1000;
        for (int i = 0; i < 3; ++i) at<s16>(record + 0x88 + 2 * i) = 0;
        {
            const u32 resource = resource_block;
            // With index 0, entry_wait_body starts the first word of entry_table unless the index
            // is changed before then.
            record->entry_index() = 0;
            record->resource() = resource;
        }
        variant = record->variant();
        // A variant outside the table gets no constants, yet still goes on to finish and leaves
        // the set-up state.
        if (u32(variant) >= Variant::count) goto finish;
        BLOCK(0x80118A44, 7);
        JUMP(set_up_cases[variant])
        CASE(0x80118A60, 5) {
            CALL(resident_80077C40(record, class_state_table, 0), 0x80118A74, 6);
            record->variant_constant_80() = 400;
            record->variant_constant_82() = 800;
            // v0 carries the value to the shared tail, which stores it in both +0x84 and +0x86.
            v0 = 0x5A7;
            goto store_84_and_86;
        }
        CASE(0x80118A8C, 4) {
            v0 = 10;
            record->variant_constant_80() = 10;
            record->variant_constant_82() = 10;
            goto store_84_and_86;
        }
        CASE(0x80118A9C, 5) {
            CALL(resident_80077C40(record, class_state_table, 2), 0x80118AB0, 5);
            record->variant_constant_80() = 220;
            record->variant_constant_82() = 440;
            v0 = 0x1B3;
        store_84_and_86:
            JOIN(0x80118AC4, 3);
            record->variant_constant_84() = s16(v0);
            record->variant_constant_86() = s16(v0);
            goto finish;
        }
        CASE(0x80118AD0, 4) {
            // Subtracting 3 turns variants 3 and 4 into child descriptions 0 and 1. The answer is
            // not tested, so set-up continues even when no child was made.
            CALL(spawn_child(record, s32(variant) - 3), 0x80118AE0, 5);
            CALL(resident_80077C40(record, class_state_table, 3), 0x80118AF4, 8);
            record->variant_constant_80() = 220;
            record->variant_constant_82() = 440;
            record->variant_constant_84() = 0x1B3;
            record->variant_constant_86() = 0x1B3;
            // This is the one case that clears the flag; the four constants equal those of the
            // case before it.
            record->limit_flag() = 0;
        }
        END_JUMP

    finish:
        JOIN(0x80118B14, 4);
        record->kind_active_byte() = 1;
        // drive calls this routine only in Life::set_up, so the byte becomes one more than that.
        v0 = record->lifecycle_byte() + 1;
    store_life:
        JOIN(0x80118B24, 11);
        record->lifecycle_byte() = u8(v0);
        return frame.ret();
    }
}

constexpr Ref<FiveVariantObject> parent{s1};
constexpr Ref<ChildDescription> description{s0};
constexpr Ref<Actor> child{v0};

/// Makes the child of variants 3 and 4 from child description n, and links the two.
Answer spawn_child_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    STORES(0x80118284, 0x80118298, 0x801182A8, 0x801182D0, 0x801182DC, 0x801182E8, 0x801182EC, 0x801182FC, 0x8011830C,
           0x8011831C, 0x80118324, 0x80118328, 0x8011832C, 0x80118330, 0x8011833C);
    ROUTINE(0x80118280, 17) {
        frame.open();
        parent = a0;
        // The description has to be found first, because a1 holds the index on entry and is then
        // reused for the kind id.
        description = child_descriptions[a1].address;
        // The top bit is left out of the id: high byte 0x81 with low byte 0x20 gives 0x120.
        a1 = (description->kind_id_high() & 0x7F) << 8;
        a1 = a1 | description->kind_id_low();
        CALL(resident_8007AA38(parent, a1, 0, 0), 0x801182C4, 3);
        // Without a child the parent is left as it was, its child_record included.
        if (child == 0) goto epilogue;
        BLOCK(0x801182D0, 28);
        child->parent() = parent;
        child->byte_02() = description->byte_02();
        child->flag_byte_28() = description->kind_id_high();
        parent->child_record() = child;
        // The whole-number coordinate goes in the upper half of the fine one, with a zero
        // fraction: 300 becomes 0x012C0000.
        child->fine_x() = s32(description->x()) << 16;
        child->fine_y() = s32(description->y()) << 16;
        child->fine_z() = s32(description->z()) << 16;
        actor_presets::clear_halves_54_to_58(child);
        child->variant() = description->byte_03();
        child->behaviour() = description->behaviour();
    epilogue:
        JOIN(0x80118340, 5);
        return frame.ret();
    }
}

/// The variant-0 routine: calls resident_80076D68 every frame once the start gate (progress byte 0x800BF8BE) reads
/// 0xFF.
Answer variant_0_body() {
    constexpr Frame frame{24, 16, ra};
    // The record can stay in a0, as nothing reads it after the single call.
    constexpr Ref<FiveVariantObject> record{a0};
    constexpr Int state{v1};

    STORES(0x80119994, 0x801199D0);
    ROUTINE(0x80119990, 6) {
        frame.open();
        state = record->state();
        if (state == 1) goto call_80076D68;
        BLOCK(0x801199A8, 2);
        if (state == 0) goto wait_for_gate;
        BLOCK(0x801199B0, 2);
        goto epilogue;
    wait_for_gate:
        BLOCK(0x801199B8, 5);
        // The gate is read only in state 0, so closing it later does not stop a record that has
        // passed it.
        if (progress_800BF8BE != progress_255) goto epilogue;
        BLOCK(0x801199CC, 2);
        record->state() = 1;
        goto epilogue;
    call_80076D68:
        BLOCK(0x801199D4, 2);
        CALL(resident_80076D68(record), 0x801199DC);
    epilogue:
        BLOCK(0x801199DC, 4);
        return frame.ret();
    }
}

constexpr Int next_countdown{v0};
constexpr Ref<Actor> spawned{v0};  // N
constexpr u8 spawned_kind = 32, spawned_variant = 2, call_actor_alloc_a2 = 2;
// The shortest wait, also used unchanged for the first one; later waits run from 30 to 285 frames.
constexpr u16 countdown_base = 30;

/// Once the start gate reads 0xFF, advances two counters in overlay data and now and then spawns a kind-32 record.
Answer variant_1_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FiveVariantObject> record{s0};
    // Kept in s1 because it is needed after the calls, where its value, known to be 1, is stored
    // in the spawned record.
    constexpr Int state{s1};

    STORES(0x801199F0, 0x801199F8, 0x801199FC, 0x80119A34, 0x80119A40, 0x80119A58, 0x80119A68, 0x80119A94, 0x80119AA4,
           0x80119AA8, 0x80119AB0, 0x80119AC4);
    ROUTINE(0x801199EC, 9) {
        frame.open();
        record = a0;
        state = record->state();
        if (state == 1) goto run;
        BLOCK(0x80119A10, 2);
        if (state == 0) goto wait_for_gate;
        BLOCK(0x80119A18, 2);
        goto epilogue;
    wait_for_gate:
        BLOCK(0x80119A20, 5);
        if (progress_800BF8BE != progress_255) goto epilogue;
        BLOCK(0x80119A34, 4);
        record->state() = 1;
        next_countdown = countdown_base;
        record->frame_counter() = 0;
        goto store_countdown;

    run:
        BLOCK(0x80119A44, 6);
        // The mask makes the counter run from 0 to 7 and start again.
        record->frame_counter() = (record->frame_counter() + 1) & 7;
        CALL(advance_scrolls_b_and_c(32), 0x80119A5C, 7);
        // A countdown of 30 reaches zero on the 30th running frame; the scrolls above have
        // advanced on each of them.
        if (--record->countdown_42() != 0) goto epilogue;
        BLOCK(0x80119A78, 4);
        CALL(resident_actor_alloc(record, 0, call_actor_alloc_a2, spawned_kind), 0x80119A88, 3);
        // A failed allocation still draws a new countdown, so the next try comes after a full wait
        // and not on the next frame.
        if (spawned == 0) goto reload;
        BLOCK(0x80119A94, 8);
        spawned->variant() = spawned_variant;
        spawned->kind_active_byte() = u8(state);
        spawned->behaviour() = Routine{stage_g_route_object_behaviour};
        spawned->flag_byte_28() |= 0x80;
    reload:
        JOIN(0x80119AB4, 2);
        CALL(resident_rand(), 0x80119ABC, 2);
        // v0 still holds the random answer here. Only its low byte counts: 0x1234 gives 52 + 30 =
        // 82.
        next_countdown = (next_countdown & 0xFF) + countdown_base;
    store_countdown:
        JOIN(0x80119AC4, 1);
        record->countdown_42() = u16(next_countdown);
    epilogue:
        JOIN(0x80119AC8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::five_variant_object

// The address in each name is that of the body's ROUTINE, and for the last four also that of the
// Routine constant used to call it; these must stay in step.
BODY(stage_g, func_80119880, stage_g::five_variant_object::drive());
BODY(stage_g, func_80118880, stage_g::five_variant_object::set_up());
BODY(stage_g, func_80118280, stage_g::five_variant_object::spawn_child_body());
BODY(stage_g, func_80119990, stage_g::five_variant_object::variant_0_body());
BODY(stage_g, func_801199EC, stage_g::five_variant_object::variant_1_body());
