// The four-way model: an effect drawn as one model four times at quarter turns about the vertical, placed by a vector
// that its stage byte chooses, and, while the stage is below 6, a second model of that stage drawn four times the same
// way.
#include "game/draw.h"
#include "game/effects.h"

namespace stage_j::four_way_model {
namespace {

using namespace effects;

struct FourWayModel : EffectActor {
    FIELD(u8, stage, 0x07)     // chooses the first model's vector and the second model
    FIELD(u16, heading, 0x4A)  // a quarter turn further after every copy drawn
};

/// A placement vector; its last byte is also the first model's draw parameter.
struct PlacementVector : Record {
    static constexpr u32 size = 4;
    FIELD(u8, draw_parameter, 3)
};

/// The tables in overlay data, which the drawer copies to its frame.
constexpr Address first_vectors = 0x801091D0, second_vector = 0x801091F4, second_models = 0x801091F8;
constexpr Address first_model = 0x8011DF94;
constexpr s32 first_vector_bytes = 36, second_model_count = 6, copies = 4;

u32 load_word(Address address) { return at<u32>(address); }
void store_word(Address address, u32 value) { at<u32>(address) = value; }

/// One step of the compiled block copy: four loads, then four stores.
template <class Load, class Store>
void copy_four_words(Address source, Address target, Load load, Store store) {
    u32 words[4];
    for (s32 i = 0; i < 4; ++i) words[i] = load(source + 4 * i);
    for (s32 i = 0; i < 4; ++i) store(target + 4 * i, words[i]);
}

/// a0: the effect.
Answer draw_four_ways() {
    constexpr Frame frame{112, 88, s0, s1, s2, s3, ra};
    constexpr LocalArray<PlacementVector> vectors{16};
    constexpr Local<u32> second_model_vector{56};
    constexpr LocalTable<u32> models{64};
    constexpr Ref<FourWayModel> self{s0};
    constexpr Int copy{s1}, model{s3}, source{t0}, target{t1}, end{t2};
    constexpr Int table{s2};  // the vectors' copy in the frame

    STORES(0x80112540, 0x80112560, 0x80112564, 0x80112568, 0x80112570, 0x80112598, 0x8011259C, 0x801125A0, 0x801125A4,
           0x801125A8, 0x801125AC, 0x801125B0, 0x801125B4, 0x801125E0, 0x801125E4, 0x801125E8, 0x801125EC, 0x80112608,
           0x8011260C, 0x80112638, 0x80112680, 0x801126B4, 0x801126B8, 0x801126D0, 0x801126D4, 0x801126D8, 0x801126E8,
           0x801126EC, 0x801126F0, 0x80112738);
    ROUTINE(0x8011253C, 14) {
        frame.open();
        self = a0;
        table = vectors.get();
        source = first_vectors;
        target = table;
        end = first_vectors + first_vector_bytes - 4;  // the last word is copied apart
        // The compiled copy tests the source's alignment; the table is word-aligned, so the word copy runs.
        if ((first_vectors & 3) == 0) goto aligned_copy;
        BLOCK(0x80112574, 1);
        do {
            JOIN(0x80112578, 19);
            copy_four_words(source, target, load_unaligned, store_unaligned);
            source = source + 16;
            target = target + 16;
        } while (source != end);
        BLOCK(0x801125C4, 2);
        goto last_word;

    aligned_copy:
        BLOCK(0x801125CC, 1);
        do {
            JOIN(0x801125D0, 11);
            copy_four_words(source, target, load_word, store_word);
            source = source + 16;
            target = target + 16;
        } while (source != end);

    last_word:
        BLOCK(0x801125FC, 17);
        store_unaligned(target, load_unaligned(source));
        clear_far_colour();
        drawing_word_90 = 0;
        copy = 0;

        // ---- the first model, by the stage's vector ----
        do {
            JOIN(0x80112640, 5);
            CALL(resident_800318A0(self->position(), vectors[self->stage()], self->rotation()), 0x80112654, 8);
            a0 = first_model;
            v0 = self->stage();
            a2 = self->depth_bias();
            ENTRY(0x80112660, 5);
            a1 = Array<PlacementVector>{word(table), table.register_mask()}[s32(v0)]->draw_parameter();
            CALL(resident_80027768(a0, a1, a2, 0), 0x80112674, 7);
            self->heading() += quarter_turn;
            copy = copy + 1;
        } while (s32(copy) < copies);

        BLOCK(0x80112690, 5);
        if (u32(self->stage()) >= u32(second_model_count)) goto leave;

        // ---- the second model of the stage ----
        BLOCK(0x801126A4, 26);
        store_unaligned(second_model_vector.address(), load_unaligned(second_vector));
        // In two runs of three loads and three stores.
        for (s32 run = 0; run < second_model_count; run += 3) {
            u32 words[3];
            for (s32 i = 0; i < 3; ++i) words[i] = at<u32>(second_models + 4 * (run + i));
            for (s32 i = 0; i < 3; ++i) models[run + i] = words[i];
        }
        model = models[self->stage()];
        copy = 0;
        do {
            JOIN(0x8011270C, 3);
            CALL(resident_800318A0(self->position(), second_model_vector.address(), self->rotation()), 0x80112718, 5);
            CALL(resident_80027768(model, 0, self->depth_bias(), 0), 0x8011272C, 7);
            self->heading() += quarter_turn;
            copy = copy + 1;
        } while (s32(copy) < copies);

    leave:
        BLOCK(0x80112748, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::four_way_model

BODY(stage_j, func_8011253C, stage_j::four_way_model::draw_four_ways());
