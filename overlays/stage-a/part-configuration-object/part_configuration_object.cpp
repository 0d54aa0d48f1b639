// The three-part object that shows one of two part configurations and keeps which in a progress bit. Contact byte 1
// switches it to configuration 0, contact byte 2 then runs a pulse of +0xBA that spawns a child actor, and after that
// each contact byte 1 swings +0x58 through two sine turns. The driver is stage overlay A's; stage overlays Z, E and F
// hold the part configurator (configure_parts) and the state routine (state_routine) too.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/resources.h"

namespace {

struct ConfiguredObject : Actor {
    FIELD(u8, bit_number, 0x03)  // its bit of progress_800BFA13
    FIELD(Ptr<Actor>, child, 0x10)
    FIELD(s16, swing_amplitude, 0x44)
    FIELD(s16, pulse_angle, 0x50)
    FIELD(s16, swing_angle, 0x52)
    FIELD(s16, swing_offset, 0x58)
    FIELD(u8, configuration, 0x5E)
    FIELD(s16, pulse_value, 0xBA)
};

enum Configuration { configuration_0, configuration_1 };
enum ContactByte { contact_1 = 1, contact_2 = 2 };
enum SubSequenceStep { awaiting_event, timing_sub_sequence, ending_sub_sequence };  // its sub-state in state 1

constexpr int part_count = 3, part_argument = 31, resource_slot = 31;
constexpr int state_count = 8, state_4 = 4;
constexpr int pulse_step = 256, spawn_angle = 3072, swing_step = 512, swing_start_amplitude = 512, swing_decay = 128;
constexpr int child_byte_03 = 12, child_y_offset = 120;
constexpr int sub_sequence_event = 3, sub_sequence_time = 30, value_91 = 91, value_97 = 97, value_98 = 98;

constexpr Address stage_a_part_table = 0x80145400;

constexpr Routine configure_parts_routine{0x8012022C}, state_routine_routine{0x80120338};

constexpr int argument_8 = 8;

Call call_8003116C(Ptr<ConfiguredObject> self) { return resident_8003116C(argument_8, word(self->position()), -32); }

// ---- its two configurations ----

/// The entry's halfwords +2, +4, +6 go to the part's +0, +2, +4; the part's pointer is read from its slot again for
/// each halfword, and the last one stays in v1.
void place_part(Cell<Ptr<Part>> slot, Ptr<PartPlacement> place) {
    constexpr Ref<Part> part{v1};
    constexpr Int half{v0};
    part = slot;
    half = u16(place->half_02());
    part->half_00() = half;
    part = slot;
    half = u16(place->half_04());
    part->half_02() = half;
    part = slot;
    half = u16(place->half_06());
    part->half_04() = half;
}

/// `places` lists the parts of configuration 0 and then those of configuration 1, by part number.
Answer configure_parts(Array<PartPlacement> places) {
    constexpr Frame frame{48, 16, s6, s5, s4, s3, s2, s0, s1, ra};
    constexpr Ref<ConfiguredObject> self{s6}, slot{s0};  // the second moves on by a word a part
    constexpr Cursor<PartPlacement> place_0{s1}, place_1{s2};
    constexpr Int configuration{s5}, argument{s4}, index{s3}, more{v0};

    STORES(0x80120230, 0x80120238, 0x80120240, 0x80120248, 0x80120254, 0x8012025C, 0x80120268, 0x80120270, 0x80120294,
           0x801202A4, 0x801202B4, 0x801202D0, 0x801202E0, 0x801202F0, 0x8012030C);
    ROUTINE(0x8012022C, 18) {
        frame.open();
        slot = self = a0;
        configuration = a1;
        argument = a2;
        index = 0;
        place_0 = places[0];
        place_1 = places[part_count];
        do {
            JOIN(0x80120274, 2);
            if (configuration == configuration_0) {
                BLOCK(0x8012027C, 3);
                CALL(resident_80051B04(slot->part(0), argument, index), 0x80120288, 12);
                place_part(slot->part(0), place_0);
            } else {
                BLOCK(0x801202B8, 3);
                CALL(resident_80051B04(slot->part(0), argument, part_count + index), 0x801202C4, 12);
                place_part(slot->part(0), place_1);
            }
            JOIN(0x801202F4, 6);
            ++place_0;
            ++place_1;
            slot += 4;
            more = ++index < part_count;
        } while (more);
        BLOCK(0x8012030C, 11);
        self->configuration() = configuration;
        return frame.ret();
    }
}

// ---- the state routine ----

/// One sine turn of the pulse value; the child is spawned when the pulse angle reaches 3072. Answers whether the turn
/// is over.
Answer pulse(Ref<ConfiguredObject> self) {
    constexpr Int angle{v1}, next_angle{v0}, comparand{v0}, sine{v0}, step{v0}, next_state{v0},
        child_behaviour_page{v0};
    constexpr Int pulse_value{v1}, child_z{v1};
    constexpr Ref<Actor> child{a0};

    SECTION(0x80120438) {
        next_angle = (self->pulse_angle() + pulse_step) & angle_mask;
        angle = next_angle;
        self->pulse_angle() = angle;
        if (angle == 0) {
            BLOCK(0x80120438, 5);
            // The state is read before the pulse value is stored; the caller stores the next one.
            next_state = self->state() + 1;
            self->pulse_value() = fixed_one;
            return done(true);
        }
        BLOCK(0x8012044C, 3);
        comparand = spawn_angle;  // left for the calls
        if (angle == spawn_angle) {
            BLOCK(0x80120458, 4);
            CALL(resident_actor_alloc(self, 0, 5, 4), 0x80120468, 3);
            child = v0;
            child_behaviour_page = 0x80050000;  // the upper half of the child's behaviour, in the delay slot
            if (child) {
                BLOCK(0x80120474, 13);
                child->behaviour() = resident_8004C930;
                child->x() = self->x();
                child->y() = self->y() - child_y_offset;
                child_z = self->z();
                child->byte_03() = child_byte_03;
                child->z() = child_z;
            }
            JOIN(0x801204A8, 1);
            self->child() = child;
        }
        JOIN(0x801204AC, 3);
        CALL(resident_sin(self->pulse_angle()), 0x801204B8, 6);
        step = (sine << 8) >> 12;
        pulse_value = u16(self->pulse_value()) + step;
        self->pulse_value() = pulse_value;
        return done(false);
    }
}

/// One sine turn of the swing offset. Answers whether the turn is over. RUN(first, first, ...).
Answer swing(Ref<ConfiguredObject> self) {
    constexpr Int sine{v0}, amplitude{v1}, product{t0}, offset{v0};
    constexpr Var<s16> angle{v1};

    SECTION(0) {
        CALL(resident_sin(self->swing_angle() = (self->swing_angle() + swing_step) & angle_mask), 0x00, 8);
        amplitude = self->swing_amplitude();
        mul(sine, amplitude);
        angle = self->swing_angle();  // read again between the product and the store of the offset
        product = low_word();
        offset = product >> 12;
        self->swing_offset() = offset;
        return done(angle == 0);
    }
}

/// A child that could not be made (+0x10 is 0) counts as in its state 3: the wait does not read a state through the
/// empty link from the byte at guest address 4, whatever that byte holds, and so neither hangs nor goes on by chance.
bool child_reached_state_3(Ptr<Actor> child) { return !child || child->main_state() == Life::state_3; }

Answer state_routine(Table<u32> states) {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<ConfiguredObject> self{s0};
    constexpr Int state{v1}, argument{a2}, contact{s1}, next_state{v0}, in_range{v0}, slot{v1}, waited_for{v0};
    constexpr Int bit{v0}, bits{v1}, contact_byte{v1}, child_state{v1}, swing_start{v1}, decayed{v1};
    constexpr Ref<Actor> child{v0};

    STORES(0x8012033C, 0x80120344, 0x80120348, 0x801203A0, 0x801203DC, 0x80120404, 0x80120410, 0x80120434, 0x80120440,
           0x80120478, 0x80120484, 0x80120494, 0x801204A0, 0x801204A4, 0x801204A8, 0x801204CC, 0x801204E8, 0x8012050C,
           0x80120510, 0x80120530, 0x80120550, 0x80120570, 0x80120578, 0x80120598, 0x801205B8, 0x801205D8, 0x801205E0);
    ROUTINE(0x80120338, 10) {
        frame.open();
        self = a0;
        argument = a1;
        state = self->state();
        in_range = state < state_count;
        if (!in_range) goto finish;
        BLOCK(0x80120360, 8);
        slot = states[state].address;  // the word's address stays in v1
        JUMP_OUT(Cell<u32>{u32(slot)}, v0)
        CASE(0x80120380, 4) {  // contact byte 1: configuration 0
            contact = self->contact();
            waited_for = contact_1, a0 = self;  // readied for the wait's exit and the call
            if (contact != contact_1) goto finish;
            BLOCK(0x80120390, 5);
            next_state = self->state() + 1;
            self->state() = next_state;
            CALL(moved(configure_parts_routine)(self, configuration_0, argument), 0x801203A4, 5);
            CALL(resident_80077C40(self, resident_8001B7B0, 0), 0x801203B8, 10);
            bit = self->bit_number();
            bits = progress_800BFA13;
            bit = contact << (bit & 31);
            bits = bits | bit;
            progress_800BFA13 = bits;
            CALL(resident_8004ED94(value_91, 65, area_number.address), 0x801203E0, 2);
            goto finish;
        }
        CASE(0x801203E8, 4) {
            contact_byte = self->contact();
            waited_for = contact_2, a0 = argument_8;  // readied for the wait's exit and the call_8003116C
            if (contact_byte != contact_2) goto finish;
            BLOCK(0x801203F8, 7);
            {
                const u8 step = self->state();
                self->pulse_angle() = 0;
                self->state() = step + 1;
            }
            CALL(call_8003116C(self), 0x80120414, 2);
            goto finish;
        }
        CASE(0x8012041C, 7) {
            RUN(0x80120438, 0x801204B8, pulse(self));
            if (!passed()) goto finish;
            goto change_state;
        }
        CASE(0x801204D0, 6) {
            {
                child = self->child();
                if (child) child_state = child->main_state();
                const bool waiting = !child_reached_state_3(child);
                waited_for = scratchpad;  // the gate byte's page, in the delay slot
                if (waiting) goto finish;
            }
            BLOCK(0x801204E8, 4);
            object_gate_byte = 0;
        }
        CASE(0x801204F8, 4) {  // contact byte 1: the swing's start
            {
                const bool other = self->contact() != contact_1;
                waited_for = contact_1,
                swing_start = swing_start_amplitude;  // readied in the branch and its delay slot
                if (other) goto finish;
            }
            BLOCK(0x80120508, 5);
            next_state = self->state() + 1;
            self->swing_angle() = 0;
            self->swing_amplitude() = swing_start;
            goto change_state;
        }
        CASE(0x8012051C, 6) {
            RUN(0x80120534, 0x80120534, swing(self));
            if (!passed()) goto finish;
            BLOCK(0x80120554, 10);
            next_state = self->state() + 1;
            decayed = u16(self->swing_amplitude()) - swing_decay;
            self->state() = next_state;
            self->swing_amplitude() = decayed;
            CALL(call_8003116C(self), 0x8012057C, 2);
            goto finish;
        }
        CASE(0x80120584, 6) {
            RUN(0x8012059C, 0x8012059C, swing(self));
            if (!passed()) goto finish;
            BLOCK(0x801205BC, 3);
        }
        CASE(0x801205C8, 4) {
            contact_byte = self->contact();
            waited_for = scratchpad;  // the gate byte's page, in the delay slot
            if (contact_byte != contact_2) goto finish;
            BLOCK(0x801205D8, 2);
            object_gate_byte = 0;
            next_state = state_4;
            goto change_state;
        }
        END_JUMP
        next_state = self->state() + 1;
    change_state:
        JOIN(0x801205E0, 1);
        self->state() = next_state;
    finish:
        JOIN(0x801205E4, 5);
        return frame.ret();
    }
}

// ---- the driver ----

Answer set_up(Ref<ConfiguredObject> self) {
    constexpr Int answer_800519E0{v0}, call_80077C40_a2{a2}, main_state{v0}, configuration{v1};

    SECTION(0x80120650) {
        BLOCK(0x80120650, 7);
        s0 = resource_ptr_table;
        CALL(resident_800519E0(self, part_count, resource_ptr_table[resource_slot], stage_a_part_table), 0x8012066C, 2);
        if (answer_800519E0) return done();
        BLOCK(0x80120674, 9);
        self->resource() = resource_ptr_table[resource_slot + 1];
        v1 = area_number.address;  // the flags are addressed from it
        if (progress_800BF873) {
            BLOCK(0x80120698, 2);
            v0 = Life::state_3;  // readied in the delay slot, and left
            self->main_state() = v0;
            return done();
        }
        BLOCK(0x801206A0, 7);
        if (progress_800BFA13 >> (self->bit_number() & 31) & 1) {
            BLOCK(0x801206BC, 5);
            self->configuration() = configuration_0;
            call_80077C40_a2 = 0;
        } else {
            BLOCK(0x801206D0, 3);
            CALL(configure_parts_routine(self, configuration_1, part_argument), 0x801206DC, 4);
            call_80077C40_a2 = 1;
        }
        JOIN(0x801206EC, 2);
        CALL(resident_80077C40(self, resident_8001B7B0, call_80077C40_a2), 0x801206F4, 16);
        self->kind_active_byte() = 1;
        set_size_values(self, 400, 800, 180, 180);
        main_state = self->main_state();  // both read before the contact and event bytes are cleared
        configuration = self->configuration();
        self->contact() = 0;
        self->event() = 0;
        main_state += 1;  // left in v0 by a set-up that is done with it here
        self->main_state() = main_state;
        if (configuration == configuration_0) {
            BLOCK(0x80120734, 3);
            self->state() = state_4;
        }
        return done();
    }
}

/// Event 3 starts its sub-sequence: resident_8004ED94 with 97 or 98 by its configuration, and progress byte 0x800BF809
/// set until the sub-sequence ends.
Answer run_sub_sequence(Ref<ConfiguredObject> self) {
    constexpr Int step{v1}, a0_value{a0}, next_step{v0}, configuration{v1};

    SECTION(0x80120768) {
        step = self->sub_state();
        PASS(0x80120768, 2, step != timing_sub_sequence);
        PASS(0x80120770, 2, step < timing_sub_sequence);
        PASS(0x80120778, 2, step < awaiting_event);
        PASS(0x80120780, 2, step > timing_sub_sequence);
        SELECT(step)
        WHEN(awaiting_event, ending_sub_sequence) {
            if (step == ending_sub_sequence) {
                BLOCK(0x80120788, 4);
                self->kind_active_byte() = 1;
                self->sub_state() = awaiting_event;
                sub_sequence_flag = false;
            }
            JOIN(0x80120798, 4);
            if (self->event() == sub_sequence_event) {
                BLOCK(0x801207A8, 7);
                self->timer() = sub_sequence_time;
                next_step = self->sub_state();  // both read before the step is stored
                configuration = self->configuration();
                self->sub_state() = next_step + 1;
                a0_value = configuration == configuration_0 ? value_98 : value_97;
                PASS(0x801207C4, 1, a0_value == value_98);
                JOIN(0x801207C8, 2);
                CALL(resident_8004ED94(a0_value, 65), 0x801207D0, 4);
                sub_sequence_flag = true;
            }
        }
        WHEN(timing_sub_sequence) {
            IF (AT(0x801207E0, 7, --self->timer() == 0)) {
                BLOCK(0x801207FC, 4);
                next_step = self->sub_state();  // read before byte +0 is stored
                self->kind_active_byte() = 2;
                self->sub_state() = next_step + 1;
            }
        }
        else return done();
        JOIN(0x8012080C, 1);
        return done();
    }
}

Answer behaviour() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<ConfiguredObject> self{s1};
    constexpr Int main_state{s0}, test_answer{v0};
    constexpr int comparand_3 = 3;  // in v0 from the tree's delay slot, for a main state past 1

    STORES(0x801205FC, 0x80120604, 0x80120608, 0x8012067C, 0x8012069C, 0x801206BC, 0x801206F8, 0x80120700, 0x80120708,
           0x80120710, 0x80120714, 0x80120720, 0x80120724, 0x80120730, 0x8012073C, 0x8012078C, 0x80120790, 0x80120794,
           0x801207A8, 0x801207B8, 0x801207DC, 0x801207EC, 0x80120800, 0x80120808, 0x80120820, 0x80120828);
    ROUTINE(0x801205F8, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8012061C, 0x80120648, section::pass_tree_of_four(main_state));
        if (main_state >= Life::state_2) v0 = comparand_3;
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80120650, 0x80120734, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x80120740, 2);
            CALL(resident_8007778C(self), 0x80120748, 2);
            if (test_answer) {
                BLOCK(0x80120750, 2);
                CALL(resident_80076D68(self), 0x80120758, 4);
                RUN(0x80120768, 0x8012080C, run_sub_sequence(self));
                JOIN(0x80120810, 2);
                CALL(state_routine_routine(self, part_argument), 0x80120818, 2);
                CALL(resident_800518FC(self), 0x80120820);
            }
            BLOCK(0x80120820, 3);
            self->contact() = 0;
            self->event() = 0;
        }
        WHEN(Life::state_3) {
            BLOCK(0x8012082C, 2);
            CALL(resident_8007A624(self), 0x80120834);
        }
        BLOCK(0x80120834, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012022C, configure_parts({stage_a_part_table}));
BODY(stage_e, func_8012C4F4, configure_parts({0x80137A1C}));
BODY(stage_f, func_8011BC60, configure_parts({0x80133210}));
BODY(stage_z, func_8012BBDC, configure_parts({0x8013F1B8}));

BODY(stage_a, func_80120338, state_routine({0x80109CFC}));
BODY(stage_e, func_8012C600, state_routine({0x80109DB4}));  // stage E: "the eight-step activation sequence"
BODY(stage_f, func_8011BD6C, state_routine({0x80109738}));
BODY(stage_z, func_8012BCE8, state_routine({0x80109DD0}));

BODY(stage_a, func_801205F8, behaviour());
