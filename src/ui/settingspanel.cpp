/*
 * Builds the form for the video's settings, keeps Preferences in step with it and works out the
 * path a build writes to. The constructor sets the fields to defaults, restores the stored values
 * over them and makes the connections that must miss the restore last. The size list and the width
 * and height fields drive each other, with applyingSize holding back the echo. From then on the
 * widgets hold the state: the getters read them, and setOutput() and the browse buttons write to
 * them, so that storing and signalling follow from the widgets' own signals. confirmedOutputPath
 * links the Save dialog, setOutput() and outputPathForBuild(), so that a file is not asked about
 * twice.
 */
#include "settingspanel.h"

#include "controls.h"
#include "filedialogs.h"
#include "messagebox.h"
#include "outputpath.h"
#include "preferences.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// The sizes people make most: HD and 4K screens, phones held upright, square posts. The first is
// the default.
struct SizeChoice
{
    QSize size;
    // Only marked for translation here; the constructor passes it through tr() when it fills the
    // list.
    const char *kind;
};

const SizeChoice sizeChoices[] = {
    { defaultVideoSize, QT_TRANSLATE_NOOP("SettingsPanel", "Full HD") },
    { QSize(3840, 2160), QT_TRANSLATE_NOOP("SettingsPanel", "4K") },
    { QSize(1280, 720), QT_TRANSLATE_NOOP("SettingsPanel", "HD") },
    { QSize(1080, 1920), QT_TRANSLATE_NOOP("SettingsPanel", "vertical") },
    { QSize(1080, 1080), QT_TRANSLATE_NOOP("SettingsPanel", "square") },
};

// Quick picks of the frame rate; any other stays a value of the field.
const int fpsChoices[] = { 1, 24, 25, 30, 60 };

// Takes the quotes off a path as it comes into a field (typed, pasted, dropped or restored):
// a line edit applies its validator's change before it reports the new text.
class UnquotingValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // Acceptable whatever the text, so it never blocks typing; it is here for the change it makes
    // to the input. The cursor is held within the shortened text: at position 10 with 8 characters
    // left, it moves to 8.
    State validate(QString &input, int &position) const override
    {
        // The trimmed copy serves the test alone, so text without quotes keeps its spaces while it
        // is typed. At least two characters are needed, because a lone quote both starts and ends
        // with one.
        const QString trimmed = input.trimmed();
        if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"')) {
            input = unquotedPath(input);
            position = qMin(position, int(input.size()));
        }
        return Acceptable;
    }
};

} // namespace

SettingsPanel::SettingsPanel(QWidget *parent)
    : QWidget(parent)
{
    // Created first, so that the keyboard meets it before the fields it fills.
    sizeCombo = named(new QComboBox(this), "sizeCombo");
    // Each item carries its QSize as data: showSizeChoice() finds the item by it, and
    // applySizeChoice() reads it back.
    for (const SizeChoice &choice : sizeChoices)
        sizeCombo->addItem(QStringLiteral("%1 \u00d7 %2 (%3)")
                               .arg(choice.size.width())
                               .arg(choice.size.height())
                               .arg(tr(choice.kind)),
            choice.size);
    // Must stay last and without data: showSizeChoice() falls back to the last item, and
    // applySizeChoice() knows this one by its invalid data.
    sizeCombo->addItem(tr("Custom"));
    widthSpin = named(new QSpinBox(this), "widthSpin");
    // The range comes before the value, since a new spin box ends at 99 and would cut a width such
    // as 1280 down to that. Later values, restored or from an opened list, are brought into the
    // range in the same way.
    widthSpin->setRange(1, Preferences::maxOutputWidth);
    widthSpin->setValue(Preferences::defaultOutputWidth);
    heightSpin = named(new QSpinBox(this), "heightSpin");
    heightSpin->setRange(1, Preferences::maxOutputHeight);
    heightSpin->setValue(Preferences::defaultOutputHeight);
    fpsSpin = named(new QSpinBox(this), "fpsSpin");
    fpsSpin->setRange(1, Preferences::maxOutputFps);
    fpsSpin->setValue(Preferences::defaultOutputFps);
    fpsSpin->setToolTip(tr("Each image is shown for exactly one second. With fps = 1 an image is "
                           "a single frame; with fps = 24 an image is repeated 24 times."));

    fpsPresets = named(new QToolButton(this), "fpsPresets");
    fpsPresets->setArrowType(Qt::DownArrow);
    fpsPresets->setPopupMode(QToolButton::InstantPopup);
    fpsPresets->setToolTip(tr("Common frame rates"));
    fpsPresets->setAccessibleName(tr("Common frame rates"));
    auto *fpsMenu = new QMenu(fpsPresets);
    for (const int rate : fpsChoices) {
        // The pick goes through the field, so it is stored and signalled like a typed rate.
        connect(fpsMenu->addAction(QString::number(rate)), &QAction::triggered, fpsSpin,
            [this, rate] { fpsSpin->setValue(rate); });
    }
    fpsPresets->setMenu(fpsMenu);

    qualityCombo = named(new QComboBox(this), "qualityCombo");
    // The enum's number is the item's data, so the stored quality depends on neither the item's
    // place nor its translated label.
    qualityCombo->addItem(tr("Standard"), int(VideoQuality::Standard));
    qualityCombo->addItem(tr("High"), int(VideoQuality::High));
    qualityCombo->addItem(tr("Smaller"), int(VideoQuality::Smaller));
    qualityCombo->setToolTip(tr("Standard: the encoder's own balance. High: more detail, larger "
                                "files. Smaller: smaller files, softer detail."));

    // Remembered as they change, as the fit mode is.
    connect(widthSpin, &QSpinBox::valueChanged, this, &Preferences::setOutputWidth);
    connect(heightSpin, &QSpinBox::valueChanged, this, &Preferences::setOutputHeight);
    connect(fpsSpin, &QSpinBox::valueChanged, this, &Preferences::setOutputFps);
    // Slots run in the order they are connected, so the new width is already stored when
    // frameChanged goes out. A change of both width and height sends it twice, the first time with
    // only one of them new.
    connect(widthSpin, &QSpinBox::valueChanged, this, &SettingsPanel::frameChanged);
    connect(heightSpin, &QSpinBox::valueChanged, this, &SettingsPanel::frameChanged);
    connect(widthSpin, &QSpinBox::valueChanged, this, &SettingsPanel::showSizeChoice);
    connect(heightSpin, &QSpinBox::valueChanged, this, &SettingsPanel::showSizeChoice);
    // activated comes only from the user's choice, not from setCurrentIndex(), so showSizeChoice()
    // can move the list without setting the fields again.
    connect(sizeCombo, &QComboBox::activated, this, &SettingsPanel::applySizeChoice);

    auto *sizeRow = rowOf({ labelFor(sizeCombo, tr("Si&ze:")), sizeCombo,
        labelFor(widthSpin, tr("&Width:")), widthSpin, labelFor(heightSpin, tr("He&ight:")),
        heightSpin, labelFor(fpsSpin, tr("F&PS:")), fpsSpin, fpsPresets });
    sizeRow->setSpacing(4);
    sizeRow->addStretch();
    auto *qualityRow = rowOf({ labelFor(qualityCombo, tr("&Quality:")), qualityCombo });
    qualityRow->addStretch();

    // Radio buttons under one parent exclude each other by themselves, so these three need no
    // button group as long as they stay siblings.
    stretchRadio = named(new QRadioButton(tr("Stretch &to fill"), this), "stretchRadio");
    letterboxRadio = named(new QRadioButton(tr("Fit with letterbo&x"), this), "letterboxRadio");
    cropRadio = named(new QRadioButton(tr("&Crop to fill"), this), "cropRadio");
    // Checked before the handler is connected, so that the default stores nothing.
    letterboxRadio->setChecked(true);

    // A switch toggles two buttons, one off and one on. Acting only on the one switched on stores
    // the mode and sends frameChanged once.
    const auto fitModeHandler = [this](bool checked) {
        if (checked) {
            saveFitMode();
            emit frameChanged();
        }
    };
    connect(stretchRadio, &QRadioButton::toggled, this, fitModeHandler);
    connect(letterboxRadio, &QRadioButton::toggled, this, fitModeHandler);
    connect(cropRadio, &QRadioButton::toggled, this, fitModeHandler);

    auto *fitLabel = new QLabel(tr("If aspect ratio doesn't match:"), this);
    // Each choice names what it does; the label says when, to a screen reader too.
    for (QRadioButton *radio : { stretchRadio, letterboxRadio, cropRadio })
        radio->setAccessibleDescription(spokenText(fitLabel->text()));
    auto *fitRow = rowOf({ fitLabel, stretchRadio, letterboxRadio, cropRadio });
    fitRow->addStretch();

    auto *groupLayout = new QVBoxLayout;
    groupLayout->addLayout(sizeRow);
    groupLayout->addLayout(qualityRow);
    groupLayout->addLayout(fitRow);

    auto *settingsGroup = named(new QGroupBox(tr("Video Settings"), this), "settingsGroup");
    settingsGroup->setLayout(groupLayout);

    outputEdit = named(new QLineEdit(this), "outputEdit");
    auto *outputBrowseButton = named(new QPushButton(tr("&Browse..."), this), "outputBrowseButton");
    connect(outputBrowseButton, &QPushButton::clicked, this, &SettingsPanel::browseOutputFile);

    auto *outputRow
        = rowOf({ labelFor(outputEdit, tr("Output &MP4:")), outputEdit, outputBrowseButton });
    outputRow->setStretchFactor(outputEdit, 1);

    ffmpegEdit = named(new QLineEdit(this), "ffmpegEdit");
    ffmpegEdit->setPlaceholderText(tr("ffmpeg (uses system PATH if left as-is)"));
    auto *ffmpegBrowseButton = named(new QPushButton(tr("Br&owse..."), this), "ffmpegBrowseButton");
    connect(ffmpegBrowseButton, &QPushButton::clicked, this, &SettingsPanel::browseFfmpeg);

    auto *ffmpegRow
        = rowOf({ labelFor(ffmpegEdit, tr("ffmpe&g Path:")), ffmpegEdit, ffmpegBrowseButton });
    ffmpegRow->setStretchFactor(ffmpegEdit, 1);

    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(settingsGroup);
    panelLayout->addLayout(outputRow);
    panelLayout->addLayout(ffmpegRow);

    // A path pasted or dropped with its quotes loses them in the field itself, before it is
    // stored or used, so that what the user sees is what a build takes.
    outputEdit->setValidator(new UnquotingValidator(outputEdit));
    ffmpegEdit->setValidator(new UnquotingValidator(ffmpegEdit));
    // Comes after the validators, so that a path stored with quotes loses them on its way in.
    restoreSettings();
    // Called outright, because a restored size equal to the fields' starting values sends no
    // valueChanged.
    showSizeChoice();
    // Connected after the restore, so that starting stores nothing.
    connect(qualityCombo, &QComboBox::currentIndexChanged, this,
        [this] { Preferences::setQuality(int(quality())); });
    // The fields are remembered as typed; an emptied ffmpeg field is the PATH's again.
    connect(outputEdit, &QLineEdit::textChanged, this, &Preferences::setOutputPath);
    connect(ffmpegEdit, &QLineEdit::textChanged, this, &Preferences::setFfmpegPath);
    for (QSpinBox *spin : { widthSpin, heightSpin, fpsSpin })
        connect(spin, &QSpinBox::valueChanged, this, &SettingsPanel::changed);
    // Both buttons of a switch report here, so changed is sent twice for one new fit mode.
    for (QRadioButton *radio : { stretchRadio, letterboxRadio, cropRadio })
        connect(radio, &QRadioButton::toggled, this, &SettingsPanel::changed);
    connect(outputEdit, &QLineEdit::textChanged, this, &SettingsPanel::changed);
}

QString SettingsPanel::outputText() const
{
    return outputEdit->text().trimmed();
}

// Each field that really changes stores its value and sends changed, so one call can send several,
// the early ones while later fields still hold their old values. The quality and the ffmpeg path
// are left as they are.
void SettingsPanel::setOutput(const QSize &size, int fps, FitMode fitMode, const QString &path)
{
    widthSpin->setValue(size.width());
    heightSpin->setValue(size.height());
    fpsSpin->setValue(fps);
    if (fitMode == FitMode::Stretch)
        stretchRadio->setChecked(true);
    else if (fitMode == FitMode::Crop)
        cropRadio->setChecked(true);
    else
        letterboxRadio->setChecked(true);
    outputEdit->setText(QDir::toNativeSeparators(path));
    // An answer given in the Save dialog was for the earlier choice; a file at the opened list's
    // path is asked about again.
    confirmedOutputPath.clear();
}

QSize SettingsPanel::outputSize() const
{
    return QSize(widthSpin->value(), heightSpin->value());
}

int SettingsPanel::fps() const
{
    return fpsSpin->value();
}

// Letterbox is the answer whenever neither of the other two is checked.
FitMode SettingsPanel::fitMode() const
{
    if (stretchRadio->isChecked())
        return FitMode::Stretch;
    if (cropRadio->isChecked())
        return FitMode::Crop;
    return FitMode::Letterbox;
}

VideoQuality SettingsPanel::quality() const
{
    return VideoQuality(qualityCombo->currentData().toInt());
}

QString SettingsPanel::ffmpegPath() const
{
    return ffmpegEdit->text().trimmed();
}

// Each refusal returns before the folder is stored or the field rewritten, so the user finds the
// text as it was and can correct it.
QString SettingsPanel::outputPathForBuild()
{
    QString outputPath = outputEdit->text().trimmed();
    if (outputPath.isEmpty()) {
        showMessage(window(), QMessageBox::Warning, tr("No Output File"),
            tr("Choose an output .mp4 file."));
        return {};
    }
    const OutputPathCheck check = checkOutputPath(outputPath);
    if (!check.problem.isEmpty()) {
        showMessage(window(), QMessageBox::Warning, tr("Invalid Output File"), check.problem);
        return {};
    }
    // Kept to tell, once the path is accepted, whether the field has to be rewritten.
    const QString typedPath = outputPath;
    outputPath = check.path;
    // Asks only if the file exists and was not just confirmed. The comparison is of exact text:
    // after a.mp4 is picked in the dialog and the field edited to b.mp4, an existing b.mp4 is
    // asked about.
    if (QFileInfo::exists(outputPath) && outputPath != confirmedOutputPath
        && !askToReplace(window(), outputPath))
        return {};
    Preferences::setLastOutputFolder(QFileInfo(outputPath).absolutePath());
    // The field shows where the video really goes, as the Done box will.
    if (QDir::toNativeSeparators(outputPath) != typedPath)
        outputEdit->setText(QDir::toNativeSeparators(outputPath));
    // A confirmation serves one build. The next one to the same path would replace the video just
    // made, so it asks.
    confirmedOutputPath.clear();
    return outputPath;
}

// Works through the widgets, so what is already connected, such as the size and fit mode handlers,
// runs for values that differ from the defaults. A stored fit mode that is neither Stretch nor
// Crop becomes Letterbox.
void SettingsPanel::restoreSettings()
{
    const int fitMode = Preferences::fitMode();
    if (fitMode == int(FitMode::Stretch))
        stretchRadio->setChecked(true);
    else if (fitMode == int(FitMode::Crop))
        cropRadio->setChecked(true);
    else
        letterboxRadio->setChecked(true);
    ffmpegEdit->setText(Preferences::ffmpegPath());
    outputEdit->setText(Preferences::outputPath());
    widthSpin->setValue(Preferences::outputWidth());
    heightSpin->setValue(Preferences::outputHeight());
    fpsSpin->setValue(Preferences::outputFps());
    qualityCombo->setCurrentIndex(qualityCombo->findData(Preferences::quality()));
}

void SettingsPanel::showSizeChoice()
{
    if (applyingSize)
        return;
    // Only an exact match counts: 1280 by 720 finds index 2, while 1281 by 720 finds -1 and shows
    // Custom, the last item.
    const int choice = sizeCombo->findData(outputSize());
    sizeCombo->setCurrentIndex(choice >= 0 ? choice : sizeCombo->count() - 1);
}

// Custom keeps the fields as they are, for the user to type a size of their own.
void SettingsPanel::applySizeChoice(int index)
{
    const QVariant size = sizeCombo->itemData(index);
    if (!size.isValid())
        return;
    // Going from 3840 by 2160 to 1280 by 720 passes through 1280 by 2160, which would flip the
    // list to Custom halfway. The flag holds back only the list; frameChanged still goes out for
    // that size.
    applyingSize = true;
    widthSpin->setValue(size.toSize().width());
    heightSpin->setValue(size.toSize().height());
    applyingSize = false;
    // Reads the fields rather than trusting the index, so a size cut by their ranges shows as
    // Custom.
    showSizeChoice();
}

void SettingsPanel::saveFitMode()
{
    Preferences::setFitMode(int(fitMode()));
}

void SettingsPanel::browseOutputFile()
{
    const QString fileName = askForOutputFile(
        window(), outputEdit->text().trimmed(), Preferences::outputStartFolder());
    // A cancelled dialog leaves both the field and any earlier confirmation alone.
    if (fileName.isEmpty())
        return;
    outputEdit->setText(QDir::toNativeSeparators(fileName));
    // The dialog has asked about replacing it; the build does not ask again.
    confirmedOutputPath = fileName;
}

void SettingsPanel::browseFfmpeg()
{
    const QString fileName
        = askForFfmpeg(window(), Preferences::ffmpegStartFolder(ffmpegEdit->text()));
    if (fileName.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(fileName);
    // The field's textChanged stores the path, so nothing is saved here directly.
    ffmpegEdit->setText(shown);
}
