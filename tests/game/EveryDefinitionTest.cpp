/*
 * Builds the packaged interface definitions from their own test sets and runs each for two frames,
 * expecting no diagnostics. All documents are loaded and their optional atlases held before the
 * first definition is built. A second test feeds in damaged copies of one document and then checks
 * that the intact one still builds.
 */
#include <filesystem>

#include "tests/support/engine/Damage.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

class DefinitionsTest : public LayoutTest {
protected:
    // Loads each packaged ui_NAME.xml, and returns the names.
    static std::set<std::string> loadDocuments() {
        // A sorted set, because the directory is listed in no fixed order.
        std::set<std::string> layouts;
        for (const auto& file : std::filesystem::directory_iterator(FileUtils::packagePath())) {
            std::string stem = file.path().stem();
            if (!stem.starts_with("ui_") || file.path().extension() != ".xml") continue;
            // The layout is named by the file without its prefix: ui_qorRegister.xml becomes
            // qorRegister.
            ui()->loadSync(*layouts.insert(stem.substr(3)).first, file.path().filename());
        }
        return layouts;
    }

    // A definition may count on the view around it for its optional atlases.
    static void holdOptionalAtlases(const std::string& layout) {
        for (const auto& atlas : ui()->getTextureAtlasesFromXML(layout)) {
            ui()->loadOptionalTextureAtlas(layout, atlas.nameSpace);
        }
    }

    // Builds each definition of the document from its test set and shows it for two frames.
    void buildEach(const std::string& layout) {
        ui()->setSceneName(layout);
        for (const std::string& name : ui()->getNames()) {
            NodeContext preview;
            preview.setIsUseTestSet(true);
            Node* view = ui()->getNode(layout + "." + name, &preview);
            EXPECT_NE(view, nullptr) << layout << "." << name << " builds nothing from its test set";
            KivScene::running()->setView(view);
            frames(2);
            EXPECT_THAT(takeDiagnostics(), testing::IsEmpty()) << layout << "." << name;
        }
    }
};

class EveryDefinitionTest : public DefinitionsTest, public testing::WithParamInterface<ResType> {};

TEST_P(EveryDefinitionTest, BuildsAndRunsFromItsTestSetWithoutADiagnostic) {
    // Set before anything is loaded, so that documents and atlases are read for the resolution
    // under test.
    useResolution(GetParam());
    AppContext::sharedContext()->setDebugEnabled(true);
    const std::set<std::string> layouts = loadDocuments();
    ASSERT_FALSE(layouts.empty());
    for (const std::string& layout : layouts) holdOptionalAtlases(layout);
    // Clears the list too, so that trouble in loading is not blamed on the first definition built.
    EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());

    for (const std::string& layout : layouts) buildEach(layout);
}

// A damaged document builds what can be read of it, or nothing, and says so; it harms nothing else.
TEST_F(DefinitionsTest, ADamagedDocumentBuildsWhatItCan) {
    AppContext::sharedContext()->setDebugEnabled(true);
    loadDocuments();
    holdOptionalAtlases("qorRegister");
    const std::string whole = FileUtils::read(FileUtils::packagePath() + "ui_qorRegister.xml").value();
    for (uint64_t seed : Damage::seeds()) {
        Damage damage("ui_qorRegister.xml", seed);
        for (int round = 0; round < 20; ++round) {
            // Each round damages the intact text anew, so damage does not add up and a failure can
            // be traced to its seed and round.
            const auto [how, bytes] = damage.next(whole, 6);
            SCOPED_TRACE(fmt::format("seed {}, round {}: {}", damage.seed(), round, how));
            ui()->loadXMLFromText("qorRegister", bytes, "ui_qorRegister.xml");
            ui()->setSceneName("qorRegister");
            for (const std::string& name : ui()->getNames()) {
                NodeContext preview;
                preview.setIsUseTestSet(true);
                // The node may be null when nothing could be built; the view is then simply empty.
                KivScene::running()->setView(ui()->getNode("qorRegister." + name, &preview));
                frames(2);
            }
            // Takes the last view down before the next round replaces the document it was built
            // from.
            KivScene::running()->setView(nullptr);
            // Diagnostics are expected here and are dropped, so that they do not count against the
            // final check.
            takeDiagnostics();
        }
    }
    // Loads the intact document over the damaged one; any harm left behind would show as a missing
    // view or a diagnostic.
    ui()->loadSync("qorRegister", "ui_qorRegister.xml");
    buildEach("qorRegister");
}

INSTANTIATE_TEST_SUITE_P(Resolution, EveryDefinitionTest, testing::Values(ResType::Half, ResType::Full),
                         [](const auto& info) { return info.param == ResType::Full ? "Full" : "Half"; });

}  // namespace
}  // namespace dugout
