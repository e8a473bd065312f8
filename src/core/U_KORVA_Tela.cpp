#include "core/U_KORVA_Tela.h"

#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Field.h"
#include "print/XlsxWriter.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/Tag.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include <memory>
#include <vector>

namespace korva {

namespace {

// "class or subclass" of the original is Qt's inherits; "exact class" the
// meta-object itself.
template <class T>
bool classe(const QWidget* w)
{
    return w->metaObject()->inherits(&T::staticMetaObject);
}

template <class T>
bool classeExata(const QWidget* w)
{
    return w->metaObject() == &T::staticMetaObject;
}

// TEdit. The numeric edit derives from ui::Edit here but from the custom
// edit in the original, so it is not one.
bool ehTEdit(const QWidget* w) { return classe<ui::Edit>(w) && !w->inherits("korva::TNumEdit"); }

// TCustomEdit: the line edits and memos, plain and data-aware.
bool ehTCustomEdit(const QWidget* w) { return classe<QLineEdit>(w) || classe<QPlainTextEdit>(w); }

bool ehTButton(const QWidget* w) { return classe<QPushButton>(w); }
bool ehTSpeedButton(const QWidget* w) { return classe<ui::SpeedButton>(w); }
bool ehRadioGroup(const QWidget* w) { return classe<ui::RadioGroup>(w); } // TCustomRadioGroup, TcxRadioGroup
bool ehTcxDBRadioGroup(const QWidget* w) { return classe<ui::DBRadioGroup>(w); }
bool ehTCheckBox(const QWidget* w) { return classe<QCheckBox>(w); }
bool ehTDBCheckBox(const QWidget* w) { return classe<ui::DBCheckBox>(w); } // and TcxDBCheckBox
bool ehTcxDateEdit(const QWidget* w) { return classe<QDateEdit>(w); }
bool ehTcxDBDateEdit(const QWidget* w) { return classe<ui::DBDateEdit>(w); } // and TDBDateEdit
bool ehTDBLookupComboBox(const QWidget* w) { return classe<ui::DBLookupComboBox>(w); }
bool ehTcxDBCalcEdit(const QWidget* w) { return classe<QDoubleSpinBox>(w); } // and TcxDBCurrencyEdit
bool ehTDBComboBox(const QWidget* w) { return classe<ui::DBComboBox>(w); }
bool ehTcxGrid(const QWidget* w) { return classe<ui::DBGrid>(w); }

// TcxDBMemo, the one edit class of EstiloEdicao with its own rules.
bool ehTcxDBMemo(const QWidget* w) { return classeExata<QTextEdit>(w); }

// The eleven edit classes of EstiloEdicao, by exact class.
bool ehClasseEdicao(const QWidget* w)
{
    return classeExata<ui::Edit>(w) || classeExata<ui::DBEdit>(w) || classeExata<ui::Memo>(w) ||
           classeExata<ui::DBMemo>(w) || classeExata<QDateEdit>(w) || classeExata<ui::DBDateEdit>(w) ||
           classeExata<ui::DBLookupComboBox>(w) || classeExata<QDoubleSpinBox>(w) ||
           classeExata<ui::DBComboBox>(w) || ehTcxDBMemo(w);
}

// A control whose child widgets are its own parts (the inner edit of a combo
// box or spin box, a grid's editors, a memo's viewport): the routines treat
// it as one control, never as a container.
bool ehControleComposto(const QWidget* w)
{
    return classe<QLineEdit>(w) || classe<QComboBox>(w) || classe<QAbstractSpinBox>(w) ||
           (classe<QAbstractScrollArea>(w) && !classe<QScrollArea>(w)) || classe<ui::RadioGroup>(w) ||
           classe<ui::DBRadioGroup>(w);
}

// The child controls of a container, in order (windows it owns are not).
QList<QWidget*> filhos(const QWidget* container)
{
    QList<QWidget*> lista;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            lista.append(w);
    return lista;
}

bool ehConteiner(const QWidget* w) { return !ehControleComposto(w) && !filhos(w).isEmpty(); }

void defineSomenteLeitura(QWidget* w, bool somenteLeitura)
{
    // A bound control's read-only also follows its field and dataset.
    if (auto* db = dynamic_cast<ui::DBControl*>(w))
        db->setReadOnly(somenteLeitura);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(somenteLeitura);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(somenteLeitura);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(somenteLeitura);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->setReadOnly(somenteLeitura);
}

// TabStop: reached by the Tab key; still focused by a click.
void defineParadaTab(QWidget* w, bool parada)
{
    const int politica = w->focusPolicy();
    w->setFocusPolicy(Qt::FocusPolicy(parada ? (politica | Qt::StrongFocus) : (politica & ~Qt::TabFocus)));
}

QColor corMenu() { return QApplication::palette("QMenu").color(QPalette::Window); }

void defineCor(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    if (classe<QComboBox>(w))
        p.setColor(QPalette::Button, cor);
    w->setPalette(p);
}

enum class Regra { Nenhuma, SomenteLeitura, Habilitado };

// The rule of HabilitaControles for a control: the first class that matches.
Regra regraControles(const QWidget* w)
{
    if (ehTEdit(w) || classe<ui::DBEdit>(w))
        return Regra::SomenteLeitura;
    if (ehTCustomEdit(w) || ehTButton(w) || ehTSpeedButton(w) || ehRadioGroup(w) || ehTCheckBox(w) ||
        ehTDBCheckBox(w) || ehTcxDBRadioGroup(w) || ehTcxDateEdit(w) || ehTcxDBDateEdit(w) ||
        ehTDBLookupComboBox(w) || ehTcxDBCalcEdit(w) || ehTcxGrid(w))
        return Regra::Habilitado;
    return Regra::Nenhuma;
}

void aplicaRegra(QWidget* w, bool habilita)
{
    switch (regraControles(w)) {
    case Regra::SomenteLeitura:
        defineSomenteLeitura(w, !habilita);
        break;
    case Regra::Habilitado:
        w->setEnabled(habilita);
        break;
    case Regra::Nenhuma:
        break;
    }
}

// The control's own Enabled (a disabled parent aside).
bool habilitado(const QWidget* w) { return w->isEnabledTo(w->parentWidget()); }

bool podeFocar(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus && w->isEnabled() && w->isVisibleTo(w->window());
}

void exportaXlsx(ui::DatasetModel* modelo, const QString& Arquivo)
{
    db::Dataset* dados = modelo->dataset();
    const int colunas = modelo->columnCount();
    print::XlsxWriter planilha(Arquivo);
    for (int c = 0; c < colunas; ++c)
        planilha.writeString(0, c, modelo->headerData(c, Qt::Horizontal).toString());
    const int linhas = dados && dados->active() ? dados->recordCount() : 0;
    for (int r = 0; r < linhas; ++r) {
        for (int c = 0; c < colunas; ++c) {
            db::Field* f = modelo->fieldOf(c);
            if (!f)
                continue;
            const QVariant v = f->valueAt(r);
            if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                continue;
            switch (f->dataType()) {
            case db::DataType::Float:
            case db::DataType::Integer:
                planilha.writeNumber(r + 1, c, v.toDouble(), f->displayFormat());
                break;
            case db::DataType::Date:
                planilha.writeDateTime(r + 1, c, v.toDateTime(), QStringLiteral("dd/mm/yyyy"));
                break;
            case db::DataType::DateTime:
                planilha.writeDateTime(r + 1, c, v.toDateTime(), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
                break;
            case db::DataType::Boolean:
                planilha.writeBoolean(r + 1, c, v.toBool());
                break;
            case db::DataType::Blob:
                break;
            default:
                planilha.writeString(r + 1, c, v.toString());
                break;
            }
        }
    }
    planilha.close();
}

} // namespace

void HabilitaControles(QWidget* Container, bool Habilita)
{
    for (QWidget* w : filhos(Container)) {
        if (ehConteiner(w))
            HabilitaControles(w, Habilita);
        aplicaRegra(w, Habilita);
    }
}

void HabilitaControlesMarcados(QWidget* Container, bool Habilita, int Marca)
{
    for (QWidget* w : filhos(Container)) {
        if (ehConteiner(w))
            HabilitaControlesMarcados(w, Habilita, Marca);
        if (!Habilita) {
            if (habilitado(w))
                ui::setTag(w, Marca);
            aplicaRegra(w, false);
        } else if (ui::tag(w) == Marca) {
            aplicaRegra(w, true);
        }
    }
}

void HabilitaEdicao(QWidget* Container, int Habilita)
{
    for (QWidget* w : filhos(Container)) {
        if (ehConteiner(w))
            HabilitaEdicao(w, Habilita);
        else if (ehTCustomEdit(w))
            EstiloEdicao(w, Habilita);
        else if (ehTButton(w) || ehTSpeedButton(w) || ehRadioGroup(w) || ehTCheckBox(w) || ehTDBCheckBox(w))
            w->setEnabled(Habilita == 1);
        else if (ehTcxDBRadioGroup(w))
            defineSomenteLeitura(w, Habilita == 0);
        else if (ehTcxDateEdit(w) || ehTcxDBDateEdit(w) || ehTDBLookupComboBox(w) || ehTcxDBCalcEdit(w) ||
                 ehTDBComboBox(w))
            EstiloEdicao(w, Habilita);
    }
}

void EstiloEdicao(QWidget* Controle, int Habilita)
{
    if (!ehClasseEdicao(Controle))
        return;
    const bool cxMemo = ehTcxDBMemo(Controle);
    if (Habilita != 0) {
        if (!cxMemo) {
            Controle->setEnabled(true);
            defineParadaTab(Controle, true);
        }
        defineSomenteLeitura(Controle, false);
        defineCor(Controle, Qt::white);
    } else {
        defineSomenteLeitura(Controle, true);
        if (classeExata<ui::Memo>(Controle) || classeExata<ui::DBMemo>(Controle))
            defineParadaTab(Controle, true);
        else if (!cxMemo)
            defineParadaTab(Controle, false);
        defineCor(Controle, corMenu());
    }
}

void EstiloEdicaoControle(QWidget* Controle, bool Habilita) { EstiloEdicao(Controle, Habilita ? 1 : 0); }

void HabilitaDiferimento(const QString& CodigoSituacaoTributaria, ui::DBEdit* Edit, int Diferimento)
{
    if (Diferimento == -1 && !CodigoSituacaoTributaria.isEmpty())
        Diferimento = BuscaValor(QStringLiteral("Korva_fis.Situacao_Tributaria"), QStringLiteral("diferimento"),
                                 QStringLiteral("codigo_situacao_tributaria"), {}, CodigoSituacaoTributaria)
                          .toInt();
    if (Diferimento == 1) {
        Edit->setEnabled(true);
        defineCor(Edit, Qt::white);
    } else {
        Edit->setEnabled(false);
        defineCor(Edit, corMenu());
        if (db::Field* f = Edit->field())
            f->setAsFloat(0);
    }
}

void FocaControle(QWidget* Controle)
{
    // The chain from the form's direct child down to the control.
    QList<QWidget*> cadeia;
    for (QWidget* w = Controle; w && !w->isWindow(); w = w->parentWidget())
        cadeia.prepend(w);
    for (QWidget* w : cadeia) {
        // A tab page lives in the tab widget's stack.
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()); abas && abas->indexOf(w) >= 0)
                abas->setCurrentWidget(w);
        if (podeFocar(w))
            w->setFocus();
    }
}

void OrganizaToolBar(QWidget* ToolBar)
{
    if (auto* barra = qobject_cast<QToolBar*>(ToolBar)) {
        // A tool bar orders its controls by their actions.
        QList<QAction*> acoes;
        for (QAction* a : barra->actions())
            if (barra->widgetForAction(a))
                acoes.append(a);
        const int total = int(acoes.size());
        int posicao = 0;
        for (int i = 0; i < total; ++i) {
            QAction* acao = nullptr;
            for (QAction* a : acoes)
                if (ui::tag(barra->widgetForAction(a)) == i) {
                    acao = a;
                    break;
                }
            if (!acao || !acao->isVisible())
                continue;
            const QList<QAction*> atuais = barra->actions();
            if (atuais.indexOf(acao) != posicao)
                barra->insertAction(atuais.value(posicao), acao);
            ++posicao;
        }
        return;
    }
    const QList<QWidget*> controles = filhos(ToolBar);
    const int total = int(controles.size());
    int esquerda = 0;
    for (int i = 0; i < total; ++i) {
        for (QWidget* w : controles) {
            if (ui::tag(w) != i)
                continue;
            if (!w->isHidden()) {
                w->move(esquerda, w->y());
                esquerda += w->width();
            }
            break;
        }
    }
}

QString EscolheArquivoExportacao()
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const QString arquivo = d.saveFileName(QStringLiteral("Exportar dados do grid"),
                                           QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX"), QStringLiteral("Null"));
    if (arquivo.isEmpty())
        return {};
    if (QFileInfo::exists(arquivo) && !d.question(QStringLiteral("Arquivo já existe. Deseja substituí-lo?")))
        return {};
    return arquivo;
}

void ExportaGrid(ui::DBGrid* Grid)
{
    ExportaGrid(Grid->datasetModel());
}

void ExportaGrid(ui::DatasetModel* Modelo)
{
    const QString arquivo = EscolheArquivoExportacao();
    if (arquivo.isEmpty())
        return;
    // Only XLSX is written; an ".XLS" name is refused like any other.
    if (QFileInfo(arquivo).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        throw Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    exportaXlsx(Modelo, arquivo);
    ui::Dialogs::instance().information(QStringLiteral("Exportação do grid concluída."));
}

bool AbreArquivo(const QString& Arquivo)
{
    if (!QFileInfo(Arquivo).isFile())
        return false;
    Shell::instance().open(Arquivo);
    return true;
}

bool ImprimeArquivo(const QString& Arquivo)
{
    if (!QFileInfo(Arquivo).isFile())
        return false;
    Shell::instance().print(Arquivo);
    return true;
}

// Nothing here runs elevated: the answer is that of a program that could not start.
bool ExecutaComoAdministrador(const QString&, const QString&) { return false; }

// As for a library that does not load: nothing, and no message.
void RegistraDLL(const QString&, bool, bool) {}

bool DLLDisponivel(const QString& Arquivo)
{
    const QString nome = Arquivo.trimmed();
    return nome.compare(QLatin1String("PDFSplitMerge.DLL"), Qt::CaseInsensitive) == 0 ||
           nome.compare(QLatin1String("pdfkit.dll"), Qt::CaseInsensitive) == 0;
}

QString CaminhoRegsvr32() { return {}; }

void InstalaPDFSplitMerge(bool) {}

QString JuntaPDFs(const QStringList& Arquivos, const QString& NomeArquivo)
{
    const QString saida = PastaTemporaria() + NomeArquivo;
    // qpdf's program does the merge: linking its C++ library would tie the
    // module to it, and a host could no longer unload the module. Absolute
    // paths keep a file name from being read as an option or a page range.
    QStringList argumentos{QStringLiteral("--empty"), QStringLiteral("--pages")};
    for (const QString& arquivo : Arquivos)
        argumentos << QFileInfo(arquivo).absoluteFilePath();
    argumentos << QStringLiteral("--") << QFileInfo(saida).absoluteFilePath();
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), argumentos);
    const bool terminou = qpdf.waitForStarted(10000) && qpdf.waitForFinished(120000);
    // Exit code 3: written, with warnings.
    if (!terminou || qpdf.exitStatus() != QProcess::NormalExit || (qpdf.exitCode() != 0 && qpdf.exitCode() != 3))
        throw Exception(QStringLiteral("Não foi possível juntar os arquivos PDF: ") +
                        QString::fromLocal8Bit(qpdf.readAllStandardError()).trimmed());
    return saida;
}

// No Windows system folder here.
QString PastaSistema() { return {}; }

// The module's temporary folder is the session's private one: nothing of it
// lands under a fixed name in the shared folder, where another user could
// plant a link or read it.
QString PastaTemporaria() { return PastaPrivada(); }

QString PastaEspecial(int CSIDL)
{
    switch (CSIDL) {
    case CSIDL_DESKTOP:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case CSIDL_APPDATA:
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case CSIDL_LOCAL_APPDATA:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case CSIDL_COMMON_APPDATA: {
        // The folder shared by every user: the last of the system's data folders.
        const QStringList pastas = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        return pastas.isEmpty() ? QString() : pastas.last();
    }
    default:
        return {};
    }
}

QString PastaDadosComuns() { return PastaEspecial(CSIDL_COMMON_APPDATA); }

} // namespace korva
