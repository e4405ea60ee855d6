/*
 * Builds the job screen: a district header above a row of three parts, namely the list of
 * vacancies, the requirements of one job, and a card about the employer with the button to take
 * the job. The panel component is created first and handed to the helpers, which add widgets and
 * store in its fields those that must be reached later. Both lists are described by an item
 * template, and the requirements column starts hidden.
 */
#include "panels/Panel_FindingJob.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

constexpr float kRowHeight = 72;
constexpr float kInfoWidth = 310;

// list.item is the pattern of a row. Its parts carry names such as Locked, Lack, Open, Own and
// Salary, and no field refers to them, so renaming one here breaks any lookup by name.
void addJobList(Widget parent, Panel_FindingJob& jobs) {
    const ListWidget list = parent.addVerticalList("contentJobs");
    jobs.panel_jobList = list.view.named("panel_jobList");
    jobs.contentJobs = list.content.object();
    addEmptyNote(list.content, "briefcase", "Nobody in this district is hiring.");

    Widget row = list.item.minSize(0, kRowHeight).align(Align::start);
    // Index 0 puts the veil behind the row's other children, so it darkens the background while
    // the icon and texts stay bright.
    row.addImage("Locked", Theme::veil(0.6f)).fill().object().setSiblingIndex(0);
    row.addIcon({});
    Widget texts = row.addColumn("Texts", 0).grow();
    texts.addText("Name", Theme::kName).lines(1);
    texts.addText("Lack", Theme::kSmall).color(Theme::kMuted);
    texts.addLabel("Open to you", Theme::kSmall).named("Open").color(Theme::kBlue);
    Widget own = row.addWell("Own").row(Theme::kSmallGap).padding({Theme::kGap, Theme::kSmallGap}).align(Align::center);
    own.addIcon("check-circle", Theme::kGreen, 22).named("Tick");
    own.addLabel("Your job", Theme::kSmall);
    row.addText("Salary", Theme::kValue).color(Theme::kGreen);
}

void addDetails(Widget parent, Panel_FindingJob& jobs) {
    Widget details = parent.addColumn("panel_infoJob").grow().hidden();
    jobs.panel_infoJob = details;
    Widget head = details.addRow("Head").align(Align::start);
    head.addIconButton("button_back", "arrow-left", Role::quiet,
                       HudParts::withClick(call(jobs, &Panel_FindingJob::action_close_infoJob)));
    jobs.text_nameJob = head.addText("text_nameJob", Theme::kTitle).grow();
    jobs.text_salaryJob = head.addText("text_salaryJob", Theme::kTitle).color(Theme::kGreen);
    details.addDivider();
    details.addLabel("Requirements", Theme::kCaption);

    const ListWidget list = details.addVerticalList("contentReq");
    jobs.contentReq = list.content.object();
    Widget row = list.item.minSize(0, 80).align(Align::start);
    row.addIcon({}, Theme::kWhite, 40);
    Widget middle = row.addColumn("Middle", Theme::kSmallGap).grow();
    Widget line = middle.addRow();
    line.addText("Name", Theme::kName).grow();
    line.addText("Count", Theme::kValue);
    middle.addBar("Progress", Theme::kBlue);
    row.addIcon("help-circle", Theme::kMuted, 36).named("Button_Help");
}

// Returns the text and not the row, so that the caller can store it directly in a field. Alignment
// to the start on both axes keeps the icon beside the first line when the text wraps.
Widget addFact(Widget card, std::string_view icon, std::string name, const TextStyle& style) {
    Widget row = card.addRow("Fact").align(Align::start, Align::start);
    row.addIcon(icon, Theme::kMuted, 24);
    return row.addText(std::move(name), style).grow();
}

void addInfo(Widget parent, Panel_FindingJob& jobs) {
    Widget card = parent.addWell("panel_info").width(kInfoWidth).column().padding(Theme::kPadding);
    addEmblem(card, "domain", Theme::kBlue);
    jobs.text_nameOfCompany = card.addText("text_nameOfCompany", Theme::kHeading).centered().lines(3);
    card.addDivider();
    jobs.text_Shedule = addFact(card, "clock", "text_Shedule", Theme::kName);
    jobs.text_InfoJob = addFact(card, "star", "text_InfoJob", Theme::kSmall);
    card.addSpacer();
    jobs.buttonGetJob =
        card.addButton("buttonGetJob", "Get a job", Role::confirm, call(jobs, &Panel_FindingJob::getAJobAction));
}

} // namespace

void buildJobScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& jobs = screen.add<Panel_FindingJob>();
    addDistrictHeader(
        screen, "Job", jobs.districts, [panel = Ref(jobs)](int number) { panel->chooseDisctrict(number); },
        call(jobs, &Panel_FindingJob::action_close));
    // Districts count from 1 but the array from 0: district 1 is focus[0] and is named
    // focusDistrictObject_1. The entries are dereferenced, so this loop has to follow
    // addDistrictHeader, which receives jobs.districts.
    for (int number = 1; number <= DefaultsData::kDistricts; ++number)
        jobs.districts.focus[number - 1]->setName(format("focusDistrictObject_{}", number));
    Widget body = Widget(screen).addRow("Body").grow();
    addJobList(body, jobs);
    addDetails(body, jobs);
    addInfo(body, jobs);
}

} // namespace game
