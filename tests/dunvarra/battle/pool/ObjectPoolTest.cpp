/*
 * Exercises the object pool and its static manager with a recording component, following pieces
 * through preparation, lending, return, growth, release and scene loads. Each pool is made by name
 * from a registered template, lent from through Get, and filled again through Return or ReturnAll.
 * The pieces log every callback, so the tests compare order as well as counts. The manager's state
 * is shared by all pools of the type, and InitPool must give it a container before CreatePool can
 * work.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/pool/ObjectPoolManager.h"
#include "dunvarra/common/BehaviourBase.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"

namespace {
using Dunvarra::Battle::ObjectPoolManager;
using Dunvarra::Battle::PoolBase;

// A pooled piece that writes down what its pool did to it.
class Piece : public Dunvarra::Common::BehaviourBase,
              public Dunvarra::Battle::IPoolObject<Piece>,
              public Dunvarra::Battle::IPoolObjectWithName {
public:
    void Awake() override { calls.push_back("awake"); }
    PoolBase<Piece>* OwnPool() const override { return pool; }
    void SetOwnPool(PoolBase<Piece>* ownPool) override { pool = ownPool; }
    void OnGenerate() override { calls.push_back("generate"); }
    // The active flag is recorded with the call, which pins the order: a piece is switched on
    // before OnGet and switched off before OnReturn.
    void OnGet() override { calls.push_back(GetGameObject().ActiveSelf() ? "get(active)" : "get(inactive)"); }
    void OnReturn() override {
        calls.push_back(GetGameObject().ActiveSelf() ? "return(active)" : "return(inactive)");
    }
    void OnTerminate() override { calls.push_back("terminate"); }
    std::string_view GetObjectPoolId() const override { return "Pieces"; }

    // Written by the pool through SetOwnPool and cleared again when the pools are released; the
    // piece does not own it.
    PoolBase<Piece>* pool = nullptr;
    std::vector<std::string> calls;
};

constexpr const char* PiecePath = "Prefabs/Test/Piece";
constexpr const char* BarePath = "Prefabs/Test/Bare";

class ObjectPoolTest : public TestSupport::FrameFixture {
protected:
    // Templates have to be registered before a pool is created from their path, and the container
    // handed over before any pool is made.
    void SetUp() override {
        Engine::Templates::Register(PiecePath, [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create("Piece", parent);
            object.AddComponent<Piece>();
            return object;
        });
        // This copy deliberately gets no Piece, for the case where a template exists but cannot
        // supply the pooled component.
        Engine::Templates::Register(BarePath, [](Engine::Transform* parent) -> Engine::GameObject& {
            return Engine::GameObject::Create("Bare", parent);
        });
        container = &Dunvarra::Battle::CreatePoolContainer("PieceObjectPool");
        ObjectPoolManager<Piece>::InitPool(container);
    }

    Engine::Transform* container = nullptr;
    TestSupport::LogCapture log;
};

TEST_F(ObjectPoolTest, PreparedPiecesWaitInactiveUnderTheContainerAndAreLentLastInFirstOut) {
    ASSERT_TRUE(ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 3));
    auto* pool = ObjectPoolManager<Piece>::FindPool("Pieces");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->InactiveCount(), 3);
    EXPECT_EQ(pool->ActiveCount(), 0);
    // Copied by value, because lending takes a piece out of the pool's list and back() must still
    // name the piece that was on top.
    const std::vector<Piece*> waiting = pool->GetInactives();
    for (Piece* piece : waiting) {
        // No "awake" appears here: a prepared piece has never been active, so its Awake waits
        // until it is first lent.
        EXPECT_EQ(piece->calls, (std::vector<std::string>{"generate", "return(inactive)"}));
        EXPECT_EQ(piece->GetTransform().Parent(), container);
        EXPECT_EQ(piece->OwnPool(), pool);
    }

    Piece* first = ObjectPoolManager<Piece>::Get("Pieces");
    ASSERT_EQ(first, waiting.back());
    // Made asleep, woken by its first lending.
    EXPECT_EQ(first->calls,
              (std::vector<std::string>{"generate", "return(inactive)", "awake", "get(active)"}));
    EXPECT_EQ(pool->ActiveCount(), 1);
    EXPECT_EQ(pool->AvailableCount(), 2);

    // A borrower may move a piece anywhere in the hierarchy; Return has to bring it back under the
    // container.
    first->GetTransform().SetParent(nullptr);
    ObjectPoolManager<Piece>::Return(*first);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), container);
    EXPECT_EQ(ObjectPoolManager<Piece>::Get("Pieces"), first) << "the last one returned is lent first";
    // Three prepared, one lent, returned and lent again: the total stays 3 because nothing new was
    // made.
    EXPECT_EQ(pool->Count(), 3);
}

TEST_F(ObjectPoolTest, ReturningTwiceOrReturningAStrangerChangesNothing) {
    ASSERT_TRUE(ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 2));
    auto* pool = ObjectPoolManager<Piece>::FindPool("Pieces");
    // The false argument forbids growth, so this can only hand out one of the two prepared pieces.
    Piece* lent = pool->Get(false);
    pool->Return(*lent);
    // Taken after the first return, so a second OnReturn would show up as a longer list.
    const std::size_t callCount = lent->calls.size();
    pool->Return(*lent);
    EXPECT_EQ(lent->calls.size(), callCount);
    EXPECT_EQ(pool->InactiveCount(), 2);

    // Never belonged to a pool, so Return must neither adopt it, call it back nor switch it off.
    Piece& stranger = Engine::GameObject::Create("Stranger").AddComponent<Piece>();
    const std::vector<std::string> strangerCalls = stranger.calls;
    pool->Return(stranger);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_EQ(stranger.calls, strangerCalls);
    EXPECT_TRUE(stranger.GetGameObject().ActiveSelf());
}

TEST_F(ObjectPoolTest, AnEmptyPoolGrowsByOnePerRequestThroughTheManager) {
    ASSERT_TRUE(ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 0));
    auto* pool = ObjectPoolManager<Piece>::FindPool("Pieces");
    EXPECT_EQ(pool->Get(false), nullptr) << "without growing, a full pool lends nothing";
    // Nothing is returned between requests, so every one finds the pool empty and raises the
    // capacity by one: 1, 2, then 3.
    for (int lent = 1; lent <= 3; ++lent) {
        ASSERT_NE(ObjectPoolManager<Piece>::Get("Pieces"), nullptr);
        EXPECT_EQ(pool->Capacity(), lent);
        EXPECT_EQ(pool->ActiveCount(), lent);
    }
    ObjectPoolManager<Piece>::ReturnAll();
    EXPECT_EQ(pool->ActiveCount(), 0);
    // Growth is kept: the three added pieces all wait for reuse after ReturnAll.
    EXPECT_EQ(pool->InactiveCount(), 3);
}

TEST_F(ObjectPoolTest, PoolsThatCannotBeMadeOrCannotMakeAPieceLogAndYieldNone) {
    // A path with no template fails at creation, so no pool of that name exists for the later Get
    // to find.
    EXPECT_FALSE(ObjectPoolManager<Piece>::CreatePool("Missing", "Prefabs/Test/Nowhere", 2));
    EXPECT_EQ(log.CountErrors("Target Object is null"), 1);
    EXPECT_EQ(ObjectPoolManager<Piece>::Get("Missing"), nullptr);

    // The template exists but its copies carry no Piece: the pool is made and stays empty.
    ASSERT_TRUE(ObjectPoolManager<Piece>::CreatePool("Bare", BarePath, 2));
    EXPECT_EQ(ObjectPoolManager<Piece>::FindPool("Bare")->Count(), 0);
    // Asking again does not help, since a newly made copy would lack the component too.
    EXPECT_EQ(ObjectPoolManager<Piece>::Get("Bare"), nullptr);
    EXPECT_GE(log.CountErrors("has no"), 1);

    // The first call makes the pool and the second is refused for its name, which makes the whole
    // condition false. The log check below confirms that the duplicate was the reason.
    EXPECT_FALSE(ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 1) &&
                 ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 1));
    EXPECT_TRUE(log.Contains("Already exists pool. name: Pieces"));
    RunFrame();  // the rejected copies go at the end of the frame
}

TEST_F(ObjectPoolTest, ManagerRefusesWorkBeforeItHasAContainer) {
    // Undoes the InitPool call made in SetUp, leaving the manager without a container.
    Engine::FacadeReset::ResetAll();
    // Opened after the reset, so it holds only what the next three calls report. The exact list of
    // two errors also shows that Get fails without logging one.
    TestSupport::LogCapture fresh;
    ObjectPoolManager<Piece>::InitPool(nullptr);
    EXPECT_FALSE(ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 1));
    EXPECT_EQ(ObjectPoolManager<Piece>::Get("Pieces"), nullptr);
    EXPECT_EQ(fresh.Errors(),
              (std::vector<std::string>{"ObjectPoolManager: PoolParent 에 null 을 입력할 수 없습니다!!",
                                        "CreateObjectPool : Cannot create obj pool! Pool Parent is null!"}));
}

TEST_F(ObjectPoolTest, ReleasingThePoolsDestroysEveryPieceLentOrNot) {
    ASSERT_TRUE(ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 2));
    Piece* lent = ObjectPoolManager<Piece>::Get("Pieces");
    // These references turn false once their object is destroyed, which a raw pointer could not
    // show.
    Engine::Ref<Piece> lentRef = lent;
    Engine::Ref<Piece> waiting = ObjectPoolManager<Piece>::FindPool("Pieces")->GetInactives()[0];
    ObjectPoolManager<Piece>::ReleasePool();
    // The raw pointer can still be read here because destruction waits for the end of the frame,
    // run further down.
    EXPECT_EQ(lent->calls.back(), "terminate");
    EXPECT_EQ(lent->OwnPool(), nullptr);
    EXPECT_FALSE(ObjectPoolManager<Piece>::CheckPoolExists("Pieces"));
    RunFrame();
    EXPECT_FALSE(lentRef);
    EXPECT_FALSE(waiting);
    // InitPool is not called again, so the container has to stay set after the release.
    EXPECT_TRUE(ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 1))
        << "a new set of pools can start";
}

TEST_F(ObjectPoolTest, ContainersSurviveSceneLoadsAndPiecesLostWithASceneAreDropped) {
    ASSERT_TRUE(ObjectPoolManager<Piece>::CreatePool("Pieces", PiecePath, 2));
    auto* pool = ObjectPoolManager<Piece>::FindPool("Pieces");
    // Both prepared pieces are lent; one goes back under the container and the other is left in
    // the scene, so the load treats them differently.
    Piece* kept = pool->Get(false);
    Piece* lost = pool->Get(false);
    pool->Return(*kept);
    // A lent piece parented into the scene goes down with it.
    lost->GetTransform().SetParent(&Engine::GameObject::Create("SceneLayer").GetTransform());
    EXPECT_EQ(container->GetGameObject().GetScene().name, "DontDestroyOnLoad");

    Engine::SceneManager::RegisterScene(7, "Other", [] {});
    Engine::SceneManager::LoadSceneNow(7);

    EXPECT_EQ(ObjectPoolManager<Piece>::PoolParent(), container) << "the container outlives the load";
    EXPECT_EQ(pool->Count(), 1) << "the destroyed piece is no longer counted";
    // Nothing is lent at this point: one piece was returned and the other is gone. The call must
    // cope with that and leave the kept piece available.
    ObjectPoolManager<Piece>::ReturnAll();
    EXPECT_EQ(pool->Get(false), kept);
    // Growth is still forbidden, but the count of 1 is below the capacity of 2, so the pool may
    // make a replacement.
    Piece* fresh = pool->Get(false);
    ASSERT_NE(fresh, nullptr) << "the lost piece's place is filled by a new one";
    EXPECT_NE(fresh, kept);
}

}  // namespace
