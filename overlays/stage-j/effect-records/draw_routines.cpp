// The draw routines of the stage's effect records, and of the two stage objects that store one of them as their own:
// each sets the drawer's parameter words and draws; the four that first test their point with resident_800317CC keep
// what the drawer hands back as the next frame's model data.
#include "game/progress.h"
#include "game/stage-j/effect_records.h"

namespace stage_j::effect_records {
namespace {

/// The constant -20, which the actors' draws hand to resident_800317CC and the two-vector draw to resident_80027768.
constexpr s32 value_minus_20 = -20;
constexpr Int not_drawn{v0};

/// Loads an actor's whole-unit position through the frame, as the game does.
void load_actor_point(LocalRecord<ShortVector> point, Ptr<Actor> actor) {
    copy_position(point, actor);
    gte::load(gte::VXY0, point->xy_word());
    gte::load(gte::VZ0, point->z_word());
}

// ---- effect records ----

/// a0: the effect. A scaled draw: the drawer's scale is the effect's own, over a base shifted down first, and the
/// parameter word is its counter +7 times 32.
Answer draw_scaled_effect() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ScaledEffect> self{s0};
    constexpr Int model{s1};

    ROUTINE(0x80113768, 10) {
        frame.open();
        self = a0;
        model = self->model();
        if (model == 0) goto epilogue;
        BLOCK(0x80113790, 4);
        CALL(resident_800329E0(6), 0x801137A0, 5);
        load_point(self->position());
        CALL(resident_800317CC(self->half_32()), 0x801137B4, 2);
        if (not_drawn == 0) goto draw;
        BLOCK(0x801137BC, 2);
        CALL(resident_80031780(self), 0x801137C4, 2);
        goto epilogue;

    draw:
        BLOCK(0x801137CC, 24);
        a2 = 0;
        {
            const s32 base = s32(drawing_parameter_84) >> 8;
            const s32 scaled_4A = mul(self->scale_factor_4A(), base);
            const s32 scaled_48 = mul(self->scale_factor_48(), base);
            drawing_parameter_88 = scaled_4A;
            drawing_parameter_84 = scaled_48;
        }
        drawing_parameter_90 = self->counter() << 5;
        clear_far_colour();
        CALL(resident_800328BC(self, model), 0x8011382C, 1);
        self->next_model() = u32(v0);

    epilogue:
        JOIN(0x80113830, 7);
        return frame.ret();
    }
}

constexpr Address address_8011E870 = 0x8011E870;  // a0 of resident_80027768
constexpr s32 pass_count = 4;
constexpr u16 pass_step = 0x400;

/// a0: the effect. Draws its model four times, raising its halfword +0x4E by 0x400 after each; the last pass leaves 0
/// in v0.
Answer draw_four_pass_model() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<FourPassModelEffect> self{s0};
    constexpr Int pass{s1}, flag_bit_0{s2}, flag_bits_E0{s3}, position{s4};

    ROUTINE(0x8011384C, 21) {
        frame.open();
        self = a0;
        clear_far_colour();
        drawing_parameter_90 = 0;
        {
            const u8 flags = self->draw_flags();
            flag_bit_0 = flags & 1;
            flag_bits_E0 = flags & 0xE0;
        }
        position = word(self) + 0x2C;
        pass = 0;
        do {
            JOIN(0x801138A0, 5);
            CALL(resident_8003265C(position, word(self) + 0x50, word(self) + 0x48), 0x801138B4, 5);
            CALL(resident_80027768(address_8011E870, flag_bit_0, self->half_32(), flag_bits_E0), 0x801138C8, 6);
            self->half_4E() += pass_step;
            ++pass;
            v0 = s32(pass) < pass_count;
        } while (v0 != 0);
        BLOCK(0x801138E0, 9);
        return frame.ret();
    }
}

constexpr Cell<u32> random_param_a1_word{0x8011C110};
constexpr s32 random_offset_mask = 0x1FF;

/// a0: the effect. A draw whose parameter word is the negated random offset, once resident_800317CC answers 0.
Answer draw_random_param_effect() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<EffectRecord> self{s0};
    constexpr Int model{s1}, random{v0};

    ROUTINE(0x80113A20, 9) {
        frame.open();
        self = a0;
        model = self->model();
        if (model == 0) goto epilogue;
        BLOCK(0x80113A44, 2);
        CALL(resident_800329E0(6), 0x80113A4C, 5);
        load_point(self->position());
        CALL(resident_800317CC(self->half_32()), 0x80113A60, 2);
        if (not_drawn == 0) goto draw;
        BLOCK(0x80113A68, 2);
        CALL(resident_80031780(self), 0x80113A70, 2);
        goto epilogue;

    draw:
        BLOCK(0x80113A78, 4);
        drawing_parameter_88 = drawing_parameter_84;
        CALL(resident_rand(), 0x80113A88, 8);
        a0 = model;
        a1 = random_param_a1_word;
        drawing_parameter_90 = 0 - (random & random_offset_mask);
        CALL(resident_80027A4C(), 0x80113AA8, 1);
        self->next_model() = u32(v0);

    epilogue:
        JOIN(0x80113AAC, 5);
        return frame.ret();
    }
}

// ---- the stage objects' draws ----

constexpr Cell<u32> scaled_actor_a1_word{0x8011BFB0};

/// a0: an actor. Scales the drawer by the actor's two factors, the products shifted down; the model data moves
/// on only while hold_flag_byte is 0.
Answer draw_scaled_actor() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr LocalRecord<ShortVector> point{16};
    constexpr Ref<DrawnActor> self{s0};
    constexpr Int model{s1}, random{v0};

    ROUTINE(0x80113B78, 10) {
        frame.open();
        self = a0;
        model = self->model();
        if (model == 0) goto epilogue;
        BLOCK(0x80113BA0, 2);
        CALL(resident_800329E0(6), 0x80113BA8, 14);
        load_actor_point(point, self);
        CALL(resident_800317CC(value_minus_20), 0x80113BE0, 2);
        if (not_drawn != 0) goto epilogue;

        BLOCK(0x80113BE8, 15);
        {
            const s32 base = drawing_parameter_84;
            const s32 scaled_56 = mul(base, self->scale_factor_56()) >> 8;
            drawing_parameter_88 = scaled_56;
            const s32 scaled_54 = mul(base, self->scale_factor_54()) >> 8;
            drawing_parameter_84 = scaled_54;
        }
        CALL(resident_rand(), 0x80113C24, 7);
        a0 = model;
        a1 = scaled_actor_a1_word;
        drawing_parameter_90 = random & random_offset_mask;
        CALL(resident_80027A4C(), 0x80113C40, 5);
        if (hold_flag_byte != 0) goto epilogue;
        BLOCK(0x80113C54, 1);
        self->model() = u32(v0);

    epilogue:
        JOIN(0x80113C58, 6);
        return frame.ret();
    }
}

constexpr Cell<u32> restarting_actor_a1_word{0x8011C08C};

/// a0: an actor. Draws nothing while its byte_5E is set; restarts its sequence when the drawer returns 0.
Answer draw_restarting_actor() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr LocalRecord<ShortVector> point{16};
    constexpr Ref<DrawnActor> self{s0};
    constexpr Int model{s1}, random{v0};

    ROUTINE(0x80113C70, 10) {
        frame.open();
        self = a0;
        v0 = self->byte_5E();
        if (v0 != 0) goto epilogue;
        BLOCK(0x80113C98, 4);
        model = self->model();
        if (model == 0) goto epilogue;
        BLOCK(0x80113CA8, 2);
        CALL(resident_800329E0(6), 0x80113CB0, 14);
        load_actor_point(point, self);
        CALL(resident_800317CC(value_minus_20), 0x80113CE8, 2);
        if (not_drawn != 0) goto epilogue;

        BLOCK(0x80113CF0, 4);
        drawing_parameter_88 = drawing_parameter_84;
        CALL(resident_rand(), 0x80113D00, 8);
        drawing_parameter_90 = random & random_offset_mask;
        a0 = model;
        a1 = restarting_actor_a1_word;
        CALL(resident_80027A4C(), 0x80113D20, 2);
        if (v0 != 0) goto keep_model_data;
        BLOCK(0x80113D28, 2);
        v0 = falling_object_restart_address;
    keep_model_data:
        JOIN(0x80113D30, 1);
        self->model() = u32(v0);

    epilogue:
        JOIN(0x80113D34, 6);
        return frame.ret();
    }
}

// ---- effect records again ----

constexpr Address address_8011EB28 = 0x8011EB28;                                 // a1 of resident_800318A0
constexpr Address address_8011D700 = 0x8011D700, address_8011D6DC = 0x8011D6DC;  // a0 of resident_80027768

/// a0: the effect. Draws at its point twice, each time with its own angle vector.
Answer draw_with_two_angle_vectors() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr LocalRecord<ShortVector> angles{16};
    constexpr Ref<ParentPlacedEffect> self{s0};
    constexpr Int position{s1}, address_EB28{s2};

    ROUTINE(0x80113EA4, 28) {
        frame.open();
        self = a0;
        clear_far_colour();
        drawing_parameter_90 = s32(self->half_50());
        angles->x() = self->angles()->x();
        angles->y() = self->angles()->y();
        angles->z() = self->first_vector_z();
        position = word(self) + 0x2C;
        address_EB28 = address_8011EB28;
        CALL(resident_800318A0(position.as<ShortVector>(), address_EB28, angles.get()), 0x80113F14, 6);
        CALL(resident_80027768(address_8011D700, 0, value_minus_20, 0), 0x80113F2C, 10);
        angles->x() = self->angles()->x();
        angles->y() = self->angles()->y();
        angles->z() = self->angles()->z();
        CALL(resident_800318A0(position.as<ShortVector>(), address_EB28, angles.get()), 0x80113F54, 6);
        CALL(resident_80027768(address_8011D6DC, 0, value_minus_20, 0), 0x80113F6C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::effect_records

BODY(stage_j, func_80113768, stage_j::effect_records::draw_scaled_effect());
BODY(stage_j, func_8011384C, stage_j::effect_records::draw_four_pass_model());
BODY(stage_j, func_80113A20, stage_j::effect_records::draw_random_param_effect());
BODY(stage_j, func_80113B78, stage_j::effect_records::draw_scaled_actor());
BODY(stage_j, func_80113C70, stage_j::effect_records::draw_restarting_actor());
BODY(stage_j, func_80113EA4, stage_j::effect_records::draw_with_two_angle_vectors());
