#include "framework/C_EntryGrid5.h"

#include "core/U_KORVA.h"
#include "framework/EnterKeyRule.h"
#include "framework/FormKeyboard.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/U_Listagem5.h"
#include "framework/SqlSort.h"
#include "framework/UserRights.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/FocusTracker.h"
#include "ui/Language.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

QString pick(const char16_t* pt, const char16_t* es, const char16_t* en)
{
    return ui::LanguageText{pt, es, en}.text();
}

QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(key);
    return a;
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : Form(parent), Template_Panel1(new QFrame(this)), Band(Template_Panel1), UPD_MainTable(MainTable.updateSql()),
      DS_MainTable(&MainTable)
{
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    Template_Panel1->setFixedHeight(41);
    auto* panelLayout = new QVBoxLayout(Template_Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->insertWidget(0, Band.Panel_ToolBar);
    mainLayout()->insertWidget(0, Template_Panel1);

    B_Novo = Band.addButton(QStringLiteral("B_Novo"), pick(u"&Novo", u"&Nuevo", u"&New"),
                            QStringLiteral("Cria um novo registro"));
    B_Altera = Band.addButton(QStringLiteral("B_Altera"), pick(u"&Altera", u"&Edita", u"&Edit"),
                              QStringLiteral("Altera o registro corrente"));
    B_Exclui = Band.addButton(QStringLiteral("B_Exclui"), pick(u"&Exclui", u"&Borra", u"&Delete"),
                              QStringLiteral("Exclui o registro corrente"));
    Band.addDivider();
    B_Localiza = Band.addButton(QStringLiteral("B_Localiza"), pick(u"&Localiza", u"En&contra", u"&Find"),
                                QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal = Band.addButton(QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"));
    ToolBarBand::setButtonVisible(B_Pesquisa_Principal, false);
    B_Filtro = Band.addButton(QStringLiteral("B_Filtro"), pick(u"&Filtro", u"&Filtro", u"&Filter"),
                              QStringLiteral("Filtra os dados"));
    B_Print = Band.addButton(QStringLiteral("B_Print"), pick(u"&Imprime", u"&Imprime", u"&Print"),
                             QStringLiteral("Imprime relatório de conferência"));
    Band.addDivider();
    B_Sair = Band.addButton(QStringLiteral("B_Sair"), pick(u"&Sair", u"&Salir", u"E&xit"),
                            QStringLiteral("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item(PopupMenu1, "Novo1", QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = item(PopupMenu1, "Altera1", pick(u"&Altera", u"&Edita", u"&Edit"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item(PopupMenu1, "Exclui1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator();
    Filtro1 = item(PopupMenu1, "Filtro1", QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item(PopupMenu1, "Imprime1", QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator();
    Sair1 = item(PopupMenu1, "Sair1", QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    FormKeyboard::setPopupMenu(this, PopupMenu1);

    MainTable.setObjectName(QStringLiteral("MainTable"));
    MainTable.setCachedUpdates(true);
    MainTable.afterOpen = [this](db::Dataset& d) { MainTableAfterOpen(d); };
    MainTable.afterPost = [this](db::Dataset& d) { MainTableAfterPost(d); };
    MainTable.afterDelete = [this](db::Dataset& d) { MainTableAfterDelete(d); };

    Q_Criterio_Filtro2.setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    TF_FiltroGlobal2::DefineCriterios(Q_Criterio_Filtro2);

    // Key preview is off here: the Enter rule acts in screens that switch it on.
    setKeyPreview(false);

    ui::on(B_Novo, &QAbstractButton::clicked, this, [this] { B_NovoClick(B_Novo); });
    ui::on(B_Altera, &QAbstractButton::clicked, this, [this] { B_AlteraClick(B_Altera); });
    ui::on(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });
    ui::on(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    ui::on(B_Filtro, &QAbstractButton::clicked, this, [this] { B_FiltroClick(B_Filtro); });
    ui::on(B_Print, &QAbstractButton::clicked, this, [this] { B_PrintClick(B_Print); });
    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    ui::on(Novo1, &QAction::triggered, this, [this] { Novo1Click(Novo1); });
    ui::on(Altera1, &QAction::triggered, this, [this] { Altera1Click(Altera1); });
    ui::on(Exclui1, &QAction::triggered, this, [this] { Exclui1Click(Exclui1); });
    ui::on(Filtro1, &QAction::triggered, this, [this] { Filtro1Click(Filtro1); });
    ui::on(Imprime1, &QAction::triggered, this, [this] { Imprime1Click(Imprime1); });
    ui::on(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });

    FormCreate(this);
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    FormDestroy(this);
    MainTable.afterOpen = nullptr;
    MainTable.afterPost = nullptr;
    MainTable.afterDelete = nullptr;
}

void TF_EntryGrid5::FormCreate(QObject*)
{
    LogAuditoriaLiberado = true;
}

void TF_EntryGrid5::FormDestroy(QObject*)
{
    MainTable.close();
}

void TF_EntryGrid5::FormShow(QObject*)
{
    Q_Criterio_Filtro2.close();
    Q_Criterio_Filtro2.open();
    QCoreApplication::processEvents();
    const UserRights r = UserRights::read(MainTable.session());
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
    MainTable.open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject*)
{
    Q_Criterio_Filtro2.close();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    // A hidden button keeps its state.
    auto set = [](ui::SpeedButton* b, bool on) {
        if (!b->isHidden())
            b->setEnabled(on);
    };
    set(B_Novo, !NO_Insert);
    const bool row = MainTable.active() && !MainTable.isEmpty();
    set(B_Altera, row);
    set(B_Print, row);
    set(B_Exclui, row && !NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::MainTableAfterOpen(db::Dataset&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(db::Dataset&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(db::Dataset&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::B_FiltroClick(QObject*)
{
    if (!Q_Criterio_Filtro2.active())
        Q_Criterio_Filtro2.open();
    F_FiltroGlobal2 = new TF_FiltroGlobal2(this);
    // Released in every case.
    const std::unique_ptr<TF_FiltroGlobal2> dialog(F_FiltroGlobal2);
    struct Forget {
        TF_FiltroGlobal2*& f;
        ~Forget() { f = nullptr; }
    } forget{F_FiltroGlobal2};
    CopiaRegistros(Q_Criterio_Filtro2, dialog->Q_Criterio);
    dialog->Filtro(MainTable);
    if (dialog->OK)
        CopiaRegistros(dialog->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(QObject*)
{
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return;
    TF_Listagem5 listagem;
    if (Grid)
        listagem.CriaRelatorio(Grid);
    else if (cxGridTV)
        listagem.CriaRelatorio(cxGridTV);
    else
        listagem.CriaRelatorio(cxGridBandTV);
    listagem.QRLabel1->text = pick(u"Listagem ", u"Listado", u"Report") + windowTitle();
    listagem.Visualiza();
}

void TF_EntryGrid5::B_LocalizaClick(QObject*)
{
    if (!ui::setActiveControl(this, nullptr))
        ui::Abort();
}

void TF_EntryGrid5::B_SairClick(QObject*)
{
    close();
}

void TF_EntryGrid5::B_NovoClick(QObject*) {}

void TF_EntryGrid5::B_AlteraClick(QObject*) {}

void TF_EntryGrid5::B_ExcluiClick(QObject*) {}

void TF_EntryGrid5::Novo1Click(QObject*)
{
    B_NovoClick(B_Novo);
}

void TF_EntryGrid5::Altera1Click(QObject*)
{
    B_AlteraClick(B_Altera);
}

void TF_EntryGrid5::Exclui1Click(QObject*)
{
    B_ExcluiClick(B_Exclui);
}

void TF_EntryGrid5::Filtro1Click(QObject*)
{
    B_FiltroClick(B_Filtro);
}

void TF_EntryGrid5::Imprime1Click(QObject*)
{
    B_PrintClick(B_Print);
}

void TF_EntryGrid5::Sair1Click(QObject*)
{
    B_SairClick(B_Sair);
}

void TF_EntryGrid5::CliqueTitulo(ui::DBGrid* Grid, int Column)
{
    SqlSort::sortGrid(Grid, Column, SqlSort::AddWhere::WhenNoWhereMarker);
}

void TF_EntryGrid5::CopiaRegistros(db::Dataset& Origem, db::Dataset& Destino)
{
    Destino.close();
    Destino.open();
    const db::Bookmark at = Origem.bookmark();
    for (Origem.first(); !Origem.eof(); Origem.next()) {
        Destino.append();
        for (int i = 0; i < Origem.fieldCount() && i < Destino.fieldCount(); ++i)
            Destino.field(i).setValue(Origem.field(i).value());
        Destino.post();
    }
    if (Origem.bookmarkValid(at))
        Origem.gotoBookmark(at);
}

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::apply(this, Key, {.memoKeepsEnter = false});
}

void TF_EntryGrid5::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event)
{
    ui::guard([this] { FormClose(this); });
    Form::closeEvent(event);
}

} // namespace korva
