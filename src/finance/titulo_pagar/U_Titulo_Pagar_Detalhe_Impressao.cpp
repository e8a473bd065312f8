// The printed payment history of a payable title ("Im&prime" of "Histórico
// Pagamento"): one line per payment and the settled summary, whose lines
// follow the currencies the screen shows.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace korva {

namespace {

// One format for the header, the payment lines and the summary, so that amounts look the same all
// over the page. The part after the semicolon is for negative amounts.
const char* const kValor = "#,0.00;-#,0.00";
// The summary lines' tops, in millimetres from the band's top.
const double kLinhas[] = {9.26, 13.494, 17.727, 21.96, 26.194};

// One printed column. The field name does three jobs: it binds the detail cell and completes the
// names of both the "cab_" heading and the "db_" cell. The flag makes the column right-aligned and
// gives it the kValor format.
struct ColunaHistorico {
    const char* titulo;
    const char* campo;
    double x, largura;
    bool valor;
};
// Each column starts where the one before it ends, or just after: "Conc." covers 0 to 9 and "Data"
// starts at 9. Widening one means moving all those to its right; the last ends at 197.3.
const ColunaHistorico kColunas[] = {
    {"Conc.", "CONCILIADO", 0, 9, false},          {"Data", "DATA", 9, 17, false},
    {"Tipo", "CODIGO_TIPO_BAIXA", 26, 9, false},   {"Moeda", "CIFRA", 35, 10, false},
    {"Bruto", "VALOR_BRUTO", 45, 18, true},        {"Acréscimos", "ACRESCIMOS", 63, 17, true},
    {"Descontos", "DESCONTOS", 80, 17, true},      {"Líquido", "VALOR_LIQUIDO", 97, 18, true},
    {"Banco", "CODIGO_BANCO", 116, 10, false},     {"Agência", "CODIGO_AGENCIA", 126, 12, false},
    {"Conta", "NUMERO_CONTA", 138, 15, false},     {"Documento", "DOCUMENTO", 153, 25, false},
    {"Usuário", "USUARIO", 178, 19.3, false},
};

} // namespace

// Builds the button, its shortcut and the fixed layout of the report; the values come later, in
// PreparaRelatorioHistorico. TabSheet3 and Q_Baixa must exist, and any afterOpen handler for
// Q_Baixa must already be set, because it is wrapped here.
void TF_Titulo_Pagar_Detalhe::montaImpressaoHistorico()
{
    b_imprimir = new ui::SpeedButton(QStringLiteral("Im&prime"), TabSheet3);
    b_imprimir->setObjectName(QStringLiteral("b_imprimir"));
    // The button gets a row of its own at the top when the tab has a box layout. With another kind
    // of layout the button still belongs to the tab but isn't placed.
    if (auto* l = qobject_cast<QBoxLayout*>(TabSheet3->layout())) {
        auto* barra = new QHBoxLayout;
        barra->addWidget(b_imprimir);
        barra->addStretch(1);
        l->insertLayout(0, barra);
    }
    MenuItem6 = new QAction(QStringLiteral("Imprime"), this);
    MenuItem6->setObjectName(QStringLiteral("MenuItem6"));
    MenuItem6->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // With the action added to TabSheet3, Ctrl+P works only while the focus is in that tab or in
    // one of its children.
    MenuItem6->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TabSheet3->addAction(MenuItem6);
    ui::on(MenuItem6, &QAction::triggered, this, [this] {
        // The shortcut goes through the button, so it follows the same enabled state and the same
        // handler.
        if (b_imprimir->isEnabled())
            b_imprimir->click();
    });
    ui::on(b_imprimir, &QAbstractButton::clicked, this, [this] { b_imprimirClick(); });
    // The button follows the history's rows each time it is read.
    auto depois = Q_Baixa->afterOpen;
    // The earlier handler is captured by copy and runs first, so its work on the fields is kept.
    // Assigning afterOpen directly later would drop both it and the button's update.
    Q_Baixa->afterOpen = [this, depois](db::Dataset& q) {
        if (depois)
            depois(q);
        b_imprimir->setEnabled(!q.isEmpty());
    };

    RB_Relatorio = std::make_unique<print::PageReport>();
    print::PageReport& r = *RB_Relatorio;
    r.title = QStringLiteral("Histórico Pagamento");
    r.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r.dataset = Q_Baixa;
    print::ReportFont titulo;
    titulo.pointSize = 12;
    titulo.bold = true;
    print::ReportFont negrito;
    negrito.bold = true;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    // Only reserves the place; the picture is loaded when the report is about to print.
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("imgLogo");
    logo.rect = QRectF(0, 0, 40, 18);
    r.pageHeader.add(logo);
    r.pageHeader.text(QStringLiteral("lblTitulo"), QRectF(45, 0, 100, 8), QStringLiteral("Histórico Pagamento"), titulo);
    // Creates a pair: the caption, named with an "l" in front, and an empty value named after the
    // title's field. It returns the value, so that the caller can narrow it.
    const auto rotulo = [&](const char* nome, double x, double y, double largura, const char* texto) {
        r.pageHeader.text(QStringLiteral("l") + QLatin1String(nome), QRectF(x, y, largura, 5), QString::fromUtf8(texto),
                          negrito);
        return r.pageHeader.text(QLatin1String(nome), QRectF(x + largura, y, 80, 5), {});
    };
    rotulo("RAZAO_SOCIAL_EMPRESA", 45, 10, 20, "Empresa:");
    rotulo("RAZAO_SOCIAL_FORNECEDOR", 45, 16, 20, "Fornecedor:");
    // Three pairs share this line, so the default width of 80 would overlap. The date starts at 45
    // + 20 = 65 and ends at 90, before the next caption at 95; the number runs from 113 to 143,
    // before the one at 145.
    rotulo("DATA_VENCIMENTO", 45, 22, 20, "Vencimento:")->rect.setWidth(25);
    rotulo("NUMERO_TITULO", 95, 22, 18, "N° Título:")->rect.setWidth(30);
    rotulo("VALOR", 145, 22, 12, "Valor:")->rect.setWidth(30);
    r.pageHeader.line(QStringLiteral("linhaCabecalho"), QRectF(0, 30, r.bandWidth(), 0));
    r.pageHeader.height = 31;
    r.columnHeader.height = 6;
    // The heading and the cell take their position, width and alignment from the same entry, which
    // keeps them lined up.
    for (const ColunaHistorico& c : kColunas) {
        const Qt::Alignment a = c.valor ? direita : Qt::AlignLeft | Qt::AlignVCenter;
        r.columnHeader.text(QStringLiteral("cab_") + QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 5),
                          QString::fromUtf8(c.titulo), negrito, a);
        print::ReportElement* e =
            r.detail.text(QStringLiteral("db_") + QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 4.5), {}, {}, a);
        e->field = QString::fromLatin1(c.campo);
    }
    r.detail.height = 4.5;

    r.summary.enabled = true;
    r.summary.height = 32;
    r.summary.line(QStringLiteral("linhaResumo"), QRectF(0, 2, r.bandWidth(), 0));
    // These names, after "lbl" and "vlr", are how PreparaRelatorioHistorico finds the lines. Its
    // own list must keep the same names in the same order.
    const char* const nomes[] = {"Original", "Atualizado", "LiquidadoN", "Liquidado1", "EmAberto"};
    const char* const legendas[] = {"Original", "Atualizado", "Liquidado", "Liquidado", "Em Aberto"};
    for (int i = 0; i < 5; ++i) {
        r.summary.text(QStringLiteral("lbl") + QLatin1String(nomes[i]), QRectF(120, kLinhas[i], 30, 4),
                       QString::fromUtf8(legendas[i]), negrito);
        r.summary.text(QStringLiteral("vlr") + QLatin1String(nomes[i]), QRectF(150, kLinhas[i], 30, 4), {}, {}, direita);
    }

    r.pageFooter.height = 8;
    r.pageFooter.line(QStringLiteral("linhaRodape"), QRectF(0, 1, r.bandWidth(), 0));
    r.pageFooter.text(QStringLiteral("lblSistema"), QRectF(0, 2, 50, 5), QStringLiteral("Korva Faturamento"));
    r.pageFooter.text(QStringLiteral("lblEmissao"), QRectF(60, 2, 60, 5), QStringLiteral("Emissão : "))->sys =
        print::SysValue::PrintDateTime;
    r.pageFooter.text(QStringLiteral("lblPagina"), QRectF(150, 2, 30, 5), QStringLiteral("Página "), {}, direita)->sys =
        print::SysValue::PageNumber;
    r.pageFooter.text(QStringLiteral("lblPaginas"), QRectF(180, 2, 17, 5), QStringLiteral(" de "))->sys =
        print::SysValue::PageCount;

    // Run before each printing, so the one report object serves whatever title is current.
    r.beforePrint = [this] { PreparaRelatorioHistorico(); };
}

// Fills in everything that depends on the title: header, formats, logo and summary. The header and
// summary elements are used without a null check, so their names must match those given in
// montaImpressaoHistorico.
void TF_Titulo_Pagar_Detalhe::PreparaRelatorioHistorico()
{
    print::PageReport& r = *RB_Relatorio;
    db::Query& t = titulo();
    for (const char* c : {"RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_FORNECEDOR", "DATA_VENCIMENTO", "NUMERO_TITULO"})
        r.pageHeader.find(QLatin1String(c))->text = t.fieldByName(QLatin1String(c)).displayText();
    const auto valor = [](double v) { return db::formatFloat(QString::fromLatin1(kValor), v); };
    r.pageHeader.find(QStringLiteral("VALOR"))->text = valor(t.fieldByName(QStringLiteral("VALOR")).asFloat());
    // The format belongs to the dataset's field, so it replaces the one Q_BaixaAfterOpen gave to
    // the same amounts.
    for (const ColunaHistorico& c : kColunas)
        if (c.valor)
            Q_Baixa->fieldByName(QLatin1String(c.campo)).setDisplayFormat(QString::fromLatin1(kValor));
    if (print::ReportElement* logo = r.pageHeader.find(QStringLiteral("imgLogo")); logo && logo->tag == 0) {
        // A logo that is missing or fails to load becomes an empty image, and the history still
        // prints.
        try {
            logo->image = LogotipoEmpresa().value_or(QImage());
        } catch (const std::exception&) {
            logo->image = QImage();
        }
    }
    // A summary that is closed or empty counts as zero, so its lines print 0,00 or 0.00 and never
    // stop the report.
    const auto resumo = [this](const char* campo) {
        return Q_Resumo->active() && !Q_Resumo->isEmpty() ? Q_Resumo->fieldByName(QLatin1String(campo)).asFloat() : 0.0;
    };
    const double valores[] = {t.fieldByName(QStringLiteral("VALOR")).asFloat(),
                              t.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat(), resumo("VALOR_LIQUIDADO_N"),
                              resumo("VALOR_LIQUIDADO1_E"),
                              Q_Baixa->isEmpty() ? 0.0 : Q_Baixa->fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat()};
    const char* const nomes[] = {"Original", "Atualizado", "LiquidadoN", "Liquidado1", "EmAberto"};
    const char* const legendas[] = {"Original", "Atualizado", "Liquidado", "Liquidado", "Em Aberto"};
    print::ReportElement* rotulos[5];
    print::ReportElement* campos[5];
    // Every line is put back to its text, visibility and place first. The report is reused, so a
    // line hidden or moved for the previous title would otherwise stay that way.
    for (int i = 0; i < 5; ++i) {
        rotulos[i] = r.summary.find(QStringLiteral("lbl") + QLatin1String(nomes[i]));
        campos[i] = r.summary.find(QStringLiteral("vlr") + QLatin1String(nomes[i]));
        rotulos[i]->text = QString::fromUtf8(legendas[i]);
        campos[i]->text = valor(valores[i]);
        rotulos[i]->enabled = campos[i]->enabled = true;
        rotulos[i]->rect.moveTop(kLinhas[i]);
        campos[i]->rect.moveTop(kLinhas[i]);
    }
    const auto linha = [&](int i, double topo) {
        rotulos[i]->rect.moveTop(topo);
        campos[i]->rect.moveTop(topo);
    };
    const auto oculta = [&](int i) { rotulos[i]->enabled = campos[i]->enabled = false; };
    // Only the currencies the screen shows are printed.
    QWidget* valorEstrangeiro = controle("DBText27");
    QWidget* valorNacional = controle("DBText10");
    if (LbEstrangeira1->isHidden() && valorEstrangeiro && valorEstrangeiro->isHidden()) {
        oculta(3);
        linha(4, kLinhas[3]);
        rotulos[2]->text = LbNacional->text();
    } else if (LbNacional->isHidden() && valorNacional && valorNacional->isHidden()) {
        // Here the national line goes, and the two below it move up one place each: the foreign
        // one to 17.727 and "Em Aberto" to 21.96. The caption comes from the screen, with the
        // symbol it has there.
        oculta(2);
        linha(3, kLinhas[2]);
        rotulos[3]->text = LbEstrangeira1->text();
        linha(4, kLinhas[3]);
    }
}

// Checks the history again by itself and tells the user when there is nothing to print, whatever
// the state of the button. The preview only borrows the report, which stays with the form for the
// next printing.
void TF_Titulo_Pagar_Detalhe::b_imprimirClick()
{
    if (!Q_Baixa->active() || Q_Baixa->isEmpty()) {
        ui::Dialogs::instance().information(QStringLiteral("Não há Dados para Imprimir! "));
        return;
    }
    TF_Preview preview;
    preview.Execute(*RB_Relatorio);
}

} // namespace korva
