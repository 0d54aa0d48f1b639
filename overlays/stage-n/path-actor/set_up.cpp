// The path actor's set-up: five parts from their templates, a fresh path block on the first element, and for the lead
// actor its registration, the two side-effect records with it as their parent, and the cleared ring.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"

namespace stage_n::path_actor {
namespace {

/// The parts' data: offsets from the block's base to three items.
struct PartDataBlock : Record {
    FIELD(u32, part_0_otherwise, 0x04)
    FIELD(u32, parts_1_to_4, 0x08)
    FIELD(u32, part_0_both_255, 0x10)  // while progress bytes 0x800BF907 and 0x800BF908 are both 255
};

/// The side effects: effect records, their +0x50 and +0x54 set here.
struct SideEffect : EffectActor {
    FIELD(u32, word_50, 0x50)
    FIELD(s32, word_54, 0x54)
};

constexpr Cell<u32> path_part_data = resource_ptr_table[18];

constexpr s32 side_effect_a0 = 1026, side_effect_a1 = -60;
constexpr u32 side_effect_1_word_50 = 2, side_effect_2_word_50 = 4;
constexpr s32 side_effect_1_word_54 = -160, side_effect_2_word_54 = 160;
constexpr s16 half_6C_start = 2256;  // the value of the follower's reset speed

constexpr Ref<PathActor> self{s0};
constexpr Int link{s1}, links_end{s4}, data_base{s3}, part_number{s5};
constexpr Cursor<PathPartTemplate> part_template{s2};

/// The template's halves h0 .. h6: h0 to +6, h1 .. h3 to +0, +2, +4, h4 .. h6 to +8, +0xA, +0xC.
void fill_part(Ptr<Part> part) {
    part->half_06() = part_template->half_00();
    part->half_00() = part_template->half_02();
    part->half_02() = part_template->half_04();
    part->half_04() = part_template->half_06();
    part->half_08() = part_template->half_08();
    part->half_0A() = part_template->half_0A();
    part->half_0C() = part_template->half_0C();
}

void fresh_path_block() {
    self->half_54() = 0;
    self->heading() = 0;
    self->half_58() = 0;
    self->half_8A() = 0;
    self->path_cursor() = path_element_table[0];
    self->half_6C() = half_6C_start;
    self->path_flags() = PathFlag::bit_0x01;
    self->half_64() = 0;
    self->half_66() = 0;
    self->half_68() = 0;
    self->reference_offset() = 0;
    self->lean_value() = 0;
    self->half_4A() = 0;
}

void set_side_effect(Ptr<SideEffect> record, u32 word_50, s32 word_54) {
    record->word_50() = word_50;
    record->word_54() = word_54;
    record->parent() = self;
}

/// a0: the actor. Nothing is answered; the caller's s registers survive.
Answer set_up_path_actor() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<Part> part{v0};
    constexpr Ref<SideEffect> effect{v0};  // or 0
    constexpr Int entry{v1}, left{v0};

    ROUTINE(0x8010BDEC, 26) {
        frame.open();
        self = a0;
        self->part_count() = path_actor_parts;
        self->byte_09() = path_actor_parts;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        data_base = path_part_data;
        link = word(self) + 0xC0;
        part_template = part_template_table[0];
        links_end = word(self) + 0xD4;
        part_number = 0;
    each_part:
        JOIN(0x8010BE54, 2);
        CALL(resident_8007AAE8(), 0x8010BE5C, 17);
        // The game uses the record without a test; an answer of 0 is left out here.
        Cell<Ptr<Part>>{u32(link)} = part;
        if (part) fill_part(part);
        if (part_number != 0) goto other_part;
        BLOCK(0x8010BEA0, 5);
        if (rule_selector_800BF907 != progress_255) goto part_0_data_otherwise;
        BLOCK(0x8010BEB4, 4);
        if (rule_selector_800BF908 != progress_255) goto part_0_data_otherwise;
        BLOCK(0x8010BEC4, 4);
        v0 = data_base + data_base.as<PartDataBlock>()->part_0_both_255();
        goto store_data;
    part_0_data_otherwise:
        BLOCK(0x8010BED4, 4);
        v0 = data_base + data_base.as<PartDataBlock>()->part_0_otherwise();
        goto store_data;
    other_part:
        BLOCK(0x8010BEE4, 3);
        v0 = data_base + data_base.as<PartDataBlock>()->parts_1_to_4();
    store_data:
        JOIN(0x8010BEF0, 7);
        {
            const Ptr<Part> linked = Cell<Ptr<Part>>{u32(link)};
            link = link + 4;
            ++part_template;
            part_number = part_number + 1;
            if (linked) linked->part_data() = v0;
        }
        if (link != links_end) goto each_part;
        BLOCK(0x8010BF0C, 23);
        fresh_path_block();
        if (word(self->behaviour()) != word(path_actor_behaviour)) goto common_end;

        BLOCK(0x8010BF68, 14);
        path_actor_ptr = self;
        path_phase_word = 0;
        CALL(resident_800310F4(side_effect_a0, side_effect_a1), 0x8010BFA0, 2);
        if (!effect) goto side_effect_2;
        BLOCK(0x8010BFA8, 5);
        set_side_effect(effect, side_effect_1_word_50, side_effect_1_word_54);
    side_effect_2:
        JOIN(0x8010BFBC, 3);
        CALL(resident_800310F4(side_effect_a0, side_effect_a1), 0x8010BFC8, 2);
        if (!effect) goto clear_ring;
        BLOCK(0x8010BFD0, 5);
        set_side_effect(effect, side_effect_2_word_50, side_effect_2_word_54);
    clear_ring:
        JOIN(0x8010BFE4, 3);
        entry = ring_8011BCD8;
        left = ring_entries - 1;
    each_entry:
        JOIN(0x8010BFF0, 5);
        Table<u32>{u32(entry)}[0] = 0;
        Table<u32>{u32(entry)}[1] = 0;
        left = left - 1;
        entry = entry + 8;
        if (left >= 0) goto each_entry;
        BLOCK(0x8010C004, 3);
        word_8011C0D8 = 0;
        word_8011C0DC = 0;

    common_end:
        JOIN(0x8010C010, 15);
        self->half_42() = 0;
        self->half_78() = 0;
        self->half_7A() = 0;
        self->byte_73() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_actor

BODY(stage_n, func_8010BDEC, stage_n::path_actor::set_up_path_actor());
