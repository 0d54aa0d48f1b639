// A dispenser of three parts. Its first use changes its shape for good and makes it swell and give out an item;
// after that it only wobbles. The driver is this area's; three other areas share the shapes and the sequence.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/resources.h"

namespace {

struct Dispenser : Actor {
    FIELD(u8, number, 0x03)  // its bit of activation_bits
    FIELD(Ptr<Actor>, item, 0x10)
    FIELD(s16, wobble_amplitude, 0x44)
    FIELD(s16, swell_angle, 0x50)
    FIELD(s16, wobble_angle, 0x52)
    FIELD(u8, shape, 0x5E)
};

enum Shape { used, unused };
enum Contact { use_begins = 1, use_ends = 2 };
enum SubSequenceStep { awaiting_event, timing_sub_sequence, ending_sub_sequence };  // its sub-state in state 1

constexpr int part_count = 3, model_bank = 31, resource_slot = 31;
constexpr int state_count = 8, awaiting_another_use = 4;
constexpr int swell_step = 256, item_angle = 3072, wobble_step = 512, first_wobble = 512, wobble_decay = 128;
constexpr int item_variant = 12, item_height = 120;
constexpr int sub_sequence_event = 3, sub_sequence_time = 30, first_use_id = 91, unused_id = 97, used_id = 98;

constexpr Address stage_a_places = 0x80145400;

constexpr Routine change_shape_routine{0x8012022C}, run_sequence{0x80120338};

constexpr int puff_effect = 8;

Call puff(Ptr<Dispenser> self) { return spawn_effect_at(puff_effect, word(self->position()), -32); }

// ---- its two shapes ----

/// The part's pointer is read from its slot again for each halfword, and the last one stays in v1.
void place_part(Cell<Ptr<Part>> slot, Ptr<PartPlacement> place) {
    constexpr Ref<Part> part{v1};
    constexpr Int offset{v0};
    part = slot;
    offset = u16(place->offset()->x());
    part->offset_x() = offset;
    part = slot;
    offset = u16(place->offset()->y());
    part->offset_y() = offset;
    part = slot;
    offset = u16(place->offset()->z());
    part->offset_z() = offset;
}

/// `places` lists the parts of the used shape and then those of the unused one, as the bank does their models.
Answer change_shape(Array<PartPlacement> places) {
    constexpr Frame frame{48, 16, s6, s5, s4, s3, s2, s0, s1, ra};
    constexpr Ref<Dispenser> self{s6}, slot{s0};  // the second moves on by a word a part
    constexpr Cursor<PartPlacement> used_place{s1}, unused_place{s2};
    constexpr Int shape{s5}, bank{s4}, index{s3}, more{v0};

    STORES(0x80120230, 0x80120238, 0x80120240, 0x80120248, 0x80120254, 0x8012025C, 0x80120268, 0x80120270, 0x80120294,
           0x801202A4, 0x801202B4, 0x801202D0, 0x801202E0, 0x801202F0, 0x8012030C);
    ROUTINE(0x8012022C, 18) {
        frame.open();
        slot = self = a0;
        shape = a1;
        bank = a2;
        index = 0;
        used_place = places[0];
        unused_place = places[part_count];
        do {
            JOIN(0x80120274, 2);
            if (shape == used) {
                BLOCK(0x8012027C, 3);
                CALL(set_part_model(slot->part(0), bank, index), 0x80120288, 12);
                place_part(slot->part(0), used_place);
            } else {
                BLOCK(0x801202B8, 3);
                CALL(set_part_model(slot->part(0), bank, part_count + index), 0x801202C4, 12);
                place_part(slot->part(0), unused_place);
            }
            JOIN(0x801202F4, 6);
            ++used_place;
            ++unused_place;
            slot += 4;
            more = ++index < part_count;
        } while (more);
        BLOCK(0x8012030C, 11);
        self->shape() = shape;
        return frame.ret();
    }
}

// ---- being used ----

/// One sine turn of its height; the item comes out three quarters through. Answers whether the turn is over.
Answer swell(Ref<Dispenser> self) {
    constexpr Int angle{v1}, next_angle{v0}, comparand{v0}, sine{v0}, step{v0}, next_state{v0}, item_behaviour_page{v0};
    constexpr Int height{v1}, item_z{v1};
    constexpr Ref<Actor> item{a0};

    SECTION(0x80120438) {
        next_angle = (self->swell_angle() + swell_step) & angle_mask;
        angle = next_angle;
        self->swell_angle() = angle;
        if (angle == 0) {
            BLOCK(0x80120438, 5);
            // The state is read before the height is stored; the caller stores the next one.
            next_state = self->state() + 1;
            self->scale_y() = fixed_one;
            return done(true);
        }
        BLOCK(0x8012044C, 3);
        comparand = item_angle;  // left for the calls
        if (angle == item_angle) {
            BLOCK(0x80120458, 4);
            CALL(resident_actor_alloc(self, 0, 5, 4), 0x80120468, 3);
            item = v0;
            item_behaviour_page = 0x80050000;  // the upper half of the item's behaviour, in the delay slot
            if (item) {
                BLOCK(0x80120474, 13);
                item->behaviour() = resident_8004C930;
                item->x() = self->x();
                item->y() = self->y() - item_height;
                item_z = self->z();
                item->variant() = item_variant;
                item->z() = item_z;
            }
            JOIN(0x801204A8, 1);
            self->item() = item;
        }
        JOIN(0x801204AC, 3);
        CALL(resident_sin(self->swell_angle()), 0x801204B8, 6);
        step = (sine << 8) >> 12;
        height = u16(self->scale_y()) + step;
        self->scale_y() = height;
        return done(false);
    }
}

/// One sine turn of its roll. Answers whether the turn is over. RUN(first, first, ...).
Answer wobble(Ref<Dispenser> self) {
    constexpr Int sine{v0}, amplitude{v1}, product{t0}, roll{v0};
    constexpr Var<s16> angle{v1};

    SECTION(0) {
        CALL(resident_sin(self->wobble_angle() = (self->wobble_angle() + wobble_step) & angle_mask), 0x00, 8);
        amplitude = self->wobble_amplitude();
        mul(sine, amplitude);
        angle = self->wobble_angle();  // read again between the product and the store of the roll
        product = low_word();
        roll = product >> 12;
        self->rotation_z() = roll;
        return done(angle == 0);
    }
}

/// An item that could not be made counts as taken: the stage is held until then.
bool item_is_gone(Ptr<Actor> item) { return !item || item->main_state() == Life::released; }

Answer sequence(Table<u32> states) {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Dispenser> self{s0};
    constexpr Int state{v1}, bank{a2}, contact{s1}, next_state{v0}, in_range{v0}, slot{v1}, waited_for{v0};
    constexpr Int bit{v0}, bits{v1}, touch{v1}, item_life{v1}, swing_start{v1}, decayed{v1};
    constexpr Ref<Actor> item{v0};

    STORES(0x8012033C, 0x80120344, 0x80120348, 0x801203A0, 0x801203DC, 0x80120404, 0x80120410, 0x80120434, 0x80120440,
           0x80120478, 0x80120484, 0x80120494, 0x801204A0, 0x801204A4, 0x801204A8, 0x801204CC, 0x801204E8, 0x8012050C,
           0x80120510, 0x80120530, 0x80120550, 0x80120570, 0x80120578, 0x80120598, 0x801205B8, 0x801205D8, 0x801205E0);
    ROUTINE(0x80120338, 10) {
        frame.open();
        self = a0;
        bank = a1;
        state = self->state();
        in_range = state < state_count;
        if (!in_range) goto finish;
        BLOCK(0x80120360, 8);
        slot = states[state].address;  // the word's address stays in v1
        JUMP_OUT(Cell<u32>{u32(slot)}, v0)
        CASE(0x80120380, 4) {  // never used
            contact = self->contact();
            waited_for = use_begins, a0 = self;  // readied for the wait's exit and the call
            if (contact != use_begins) goto finish;
            BLOCK(0x80120390, 5);
            next_state = self->state() + 1;
            self->state() = next_state;
            CALL(moved(change_shape_routine)(self, used, bank), 0x801203A4, 5);
            CALL(start_animation(self, animation_set_8001B7B0, used), 0x801203B8, 10);
            bit = self->number();
            bits = activation_bits;
            bit = contact << (bit & 31);
            bits = bits | bit;
            activation_bits = bits;
            CALL(resident_8004ED94(first_use_id, 65, area_number.address), 0x801203E0, 2);
            goto finish;
        }
        CASE(0x801203E8, 4) {
            touch = self->contact();
            waited_for = use_ends, a0 = puff_effect;  // readied for the wait's exit and the puff
            if (touch != use_ends) goto finish;
            BLOCK(0x801203F8, 7);
            {
                const u8 step = self->state();
                self->swell_angle() = 0;
                self->state() = step + 1;
            }
            CALL(puff(self), 0x80120414, 2);
            goto finish;
        }
        CASE(0x8012041C, 7) {
            RUN(0x80120438, 0x801204B8, swell(self));
            if (!passed()) goto finish;
            goto change_state;
        }
        CASE(0x801204D0, 6) {
            {
                item = self->item();
                if (item) item_life = item->main_state();
                const bool waiting = !item_is_gone(item);
                waited_for = scratchpad;  // the gate byte's page, in the delay slot
                if (waiting) goto finish;
            }
            BLOCK(0x801204E8, 4);
            object_gate_byte = 0;
        }
        CASE(0x801204F8, 4) {  // awaiting another use
            {
                const bool other = self->contact() != use_begins;
                waited_for = use_begins, swing_start = first_wobble;  // readied in the branch and its delay slot
                if (other) goto finish;
            }
            BLOCK(0x80120508, 5);
            next_state = self->state() + 1;
            self->wobble_angle() = 0;
            self->wobble_amplitude() = swing_start;
            goto change_state;
        }
        CASE(0x8012051C, 6) {
            RUN(0x80120534, 0x80120534, wobble(self));
            if (!passed()) goto finish;
            BLOCK(0x80120554, 10);
            next_state = self->state() + 1;
            decayed = u16(self->wobble_amplitude()) - wobble_decay;
            self->state() = next_state;
            self->wobble_amplitude() = decayed;
            CALL(puff(self), 0x8012057C, 2);
            goto finish;
        }
        CASE(0x80120584, 6) {
            RUN(0x8012059C, 0x8012059C, wobble(self));
            if (!passed()) goto finish;
            BLOCK(0x801205BC, 3);
        }
        CASE(0x801205C8, 4) {
            touch = self->contact();
            waited_for = scratchpad;  // the gate byte's page, in the delay slot
            if (touch != use_ends) goto finish;
            BLOCK(0x801205D8, 2);
            object_gate_byte = 0;
            next_state = awaiting_another_use;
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

Answer set_up(Ref<Dispenser> self) {
    constexpr Int too_few_parts{v0}, animation{a2}, life{v0}, shape{v1};

    SECTION(0x80120650) {
        BLOCK(0x80120650, 7);
        s0 = resource_ptr_table;
        CALL(resident_800519E0(self, part_count, resource_ptr_table[resource_slot], stage_a_places), 0x8012066C, 2);
        if (too_few_parts) return done();
        BLOCK(0x80120674, 9);
        self->resource() = resource_ptr_table[resource_slot + 1];
        v1 = area_number.address;  // the flags are addressed from it
        if (progress_800BF873) {
            BLOCK(0x80120698, 2);
            v0 = Life::released;  // readied in the delay slot, and left
            self->main_state() = v0;
            return done();
        }
        BLOCK(0x801206A0, 7);
        if (activation_bits >> (self->number() & 31) & 1) {
            BLOCK(0x801206BC, 5);
            animation = self->shape() = used;
        } else {
            BLOCK(0x801206D0, 3);
            CALL(change_shape_routine(self, unused, model_bank), 0x801206DC, 4);
            animation = unused;
        }
        JOIN(0x801206EC, 2);
        CALL(start_animation(self, animation_set_8001B7B0, animation), 0x801206F4, 16);
        self->flags() = ActorFlag::active;
        set_extents(self, 400, 800, 180, 180);
        life = self->main_state();  // both read before the flags are cleared
        shape = self->shape();
        self->contact() = 0;
        self->event() = 0;
        life += 1;  // left in v0 by a set-up that is done with it here
        self->main_state() = life;
        if (shape == used) {
            BLOCK(0x80120734, 3);
            self->state() = awaiting_another_use;
        }
        return done();
    }
}

/// Event 3 starts its sub-sequence: resident_8004ED94 with 97 or 98 by its shape, and the other actors held until the
/// timer runs out.
Answer run_sub_sequence(Ref<Dispenser> self) {
    constexpr Int step{v1}, id{a0}, next_step{v0}, shape{v1};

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
                self->flags() = ActorFlag::active;
                self->sub_state() = awaiting_event;
                objects_held = false;
            }
            JOIN(0x80120798, 4);
            if (self->event() == sub_sequence_event) {
                BLOCK(0x801207A8, 7);
                self->timer() = sub_sequence_time;
                next_step = self->sub_state();  // both read before the step is stored
                shape = self->shape();
                self->sub_state() = next_step + 1;
                id = shape == used ? used_id : unused_id;
                PASS(0x801207C4, 1, id == used_id);
                JOIN(0x801207C8, 2);
                CALL(resident_8004ED94(id, 65), 0x801207D0, 4);
                objects_held = true;
            }
        }
        WHEN(timing_sub_sequence) {
            IF (AT(0x801207E0, 7, --self->timer() == 0)) {
                BLOCK(0x801207FC, 4);
                next_step = self->sub_state();  // read before the flags are stored
                self->flags() = ActorFlag::dealt_with;
                self->sub_state() = next_step + 1;
            }
        }
        else return done();
        JOIN(0x8012080C, 1);
        return done();
    }
}

Answer dispenser() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Dispenser> self{s1};
    constexpr Int life{s0}, in_view{v0};
    constexpr int tree_leaves = 3;  // in v0 from the tree's delay slot, for a life past the second

    STORES(0x801205FC, 0x80120604, 0x80120608, 0x8012067C, 0x8012069C, 0x801206BC, 0x801206F8, 0x80120700, 0x80120708,
           0x80120710, 0x80120714, 0x80120720, 0x80120724, 0x80120730, 0x8012073C, 0x8012078C, 0x80120790, 0x80120794,
           0x801207A8, 0x801207B8, 0x801207DC, 0x801207EC, 0x80120800, 0x80120808, 0x80120820, 0x80120828);
    ROUTINE(0x801205F8, 9) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x8012061C, 0x80120648, section::pass_tree_of_four(life));
        if (life >= Life::state_2) v0 = tree_leaves;
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80120650, 0x80120734, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x80120740, 2);
            CALL(test_visibility(self), 0x80120748, 2);
            if (in_view) {
                BLOCK(0x80120750, 2);
                CALL(run_motion_step(self), 0x80120758, 4);
                RUN(0x80120768, 0x8012080C, run_sub_sequence(self));
                JOIN(0x80120810, 2);
                CALL(run_sequence(self, model_bank), 0x80120818, 2);
                CALL(resident_800518FC(self), 0x80120820);
            }
            BLOCK(0x80120820, 3);
            self->contact() = 0;
            self->event() = 0;
        }
        WHEN(Life::released) {
            BLOCK(0x8012082C, 2);
            CALL(release_actor(self), 0x80120834);
        }
        BLOCK(0x80120834, 5);
        return frame.ret();
    }
}

/// Stage F's copies, under the names that its own callers give them.
Answer lay_out_parts() { return change_shape({0x80133210}); }
Answer step_sequence() { return sequence({0x80109738}); }

}  // namespace

BODY(stage_a, func_8012022C, change_shape({stage_a_places}));
BODY(stage_e, func_8012C4F4, change_shape({0x80137A1C}));
BODY(stage_f, func_8011BC60, lay_out_parts());
BODY(stage_z, func_8012BBDC, change_shape({0x8013F1B8}));

BODY(stage_a, func_80120338, sequence({0x80109CFC}));
BODY(stage_e, func_8012C600, sequence({0x80109DB4}));
BODY(stage_f, func_8011BD6C, step_sequence());
BODY(stage_z, func_8012BCE8, sequence({0x80109DD0}));

BODY(stage_a, func_801205F8, dispenser());
