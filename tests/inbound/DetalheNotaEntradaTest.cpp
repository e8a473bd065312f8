// The inbound-invoice detail from the list: the defaults of "&Novo", the
// header checks of a save in their order, what a save writes, the delete
// refusal.
#include "inbound/Detalhe.h"

#include "core/U_KORVA_Fiscal.h"
#include "framework/DetailSave.h"

#include <QDir>
#include <QImage>
#include <QTabWidget>

namespace korva::detalhe_entrada {
namespace {

// Drives the inbound-invoice detail with scripted dialogs and compares what it shows with what
// reaches the database. A test prepares the current row of Q_Nota_Entrada, by field or by typing
// in an edit, scripts the messages it expects, presses a button, then looks at the dataset state
// and the stored rows. The refusal test and the passing test mirror one another: a limit refused
// in the first, such as series 919, has its accepted neighbour, 920, in the second. Messages
// scripted in advance have to match in text, and refusals leave the same row in insert state for
// the next case.
class DetalheNotaEntradaTest : public DetalheTest {};

TEST_F(DetalheNotaEntradaTest, NewFillsTheDefaultsOfANewInvoice)
{
    // Read before the form opens, so the comparison inside shows that the key is already assigned
    // when the row is inserted, without waiting for a save.
    const double antes = scalar(u"SELECT max(sequencial_nota_entrada) FROM korva_mat.nota_entrada"_s).toDouble();
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.windowTitle(), u"Detalhes Nota Entrada"_s);
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->state(), db::DatasetState::Insert);
        EXPECT_GT(campo(d, "SEQUENCIAL_NOTA_ENTRADA").toDouble(), antes);
        EXPECT_GT(campo(d, "SENHA").toDouble(), 0);
        EXPECT_EQ(campo(d, "CODIGO_EMPRESA"), u"301"_s);
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL_EMPRESA"), u"Frigorífico Leste"_s);
        EXPECT_EQ(campo(d, "SITUACAO"), u"A"_s);
        EXPECT_EQ(campo(d, "DESCRICAO_SITUACAO"), u"ABERTA"_s);
        EXPECT_EQ(campo(d, "ORIGEM"), u"M"_s);
        EXPECT_EQ(campo(d, "TIPO_FRETE"), u"C"_s);
        EXPECT_EQ(campo(d, "CONFERIDA"), u"N"_s);
        EXPECT_EQ(campo(d, "TIPO_DOCUMENTOS_RELACIONADOS"), u"NE"_s);
        // A null QTime beside a valid date gives midnight, so the entry date is expected without a
        // time of day.
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"DATA_ENTRADA"_s).asDateTime(), QDateTime(kHoje, QTime()));
        // The flags and amounts are compared as the text "0", so a field left empty fails here
        // just as one set to another value does.
        for (const char* c :
             {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO",
              "TRANSFERENCIA", "IMPORTADA", "RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO"}) {
            SCOPED_TRACE(c);
            EXPECT_EQ(campo(d, c), u"0"_s);
        }
        EXPECT_EQ(campo(d, "CODIGO_INDICE"), u"1"_s);
        // Company 301 gets no series of its own; company 304 in the next test is the case where
        // one is proposed.
        EXPECT_TRUE(campo(d, "SERIE").isEmpty());
        EXPECT_EQ(d.Label1->text(), u"Fornecedor"_s);
        EXPECT_TRUE(d.DBEdit5->isEnabled());
        EXPECT_TRUE(d.DBEdit28->isEnabled());
        // A category without the purchase-order flag requires the orders.
        EXPECT_EQ(d.obriga_ordem_compra, 1);
        EXPECT_FALSE(d.panel_Solicitante->isVisible());
        EXPECT_EQ(d.GrIcmsIpi->title(), u"ICMS/IPI/PIS/COFINS/ISS"_s);
        // The picture of the form serves two ends: it stays in the temporary directory for a
        // person to look at, and its size shows that the form fits a 1366 by 768 screen. The image
        // is measured in device pixels, so a display scale above 1 makes it larger than the
        // widget.
        const QImage tela = d.grab().toImage();
        EXPECT_TRUE(tela.save(QDir::tempPath() + u"/nota-entrada-detalhe.png"_s));
        EXPECT_LE(tela.width(), 1366);
        EXPECT_LE(tela.height(), 768);
    });
    dialogs.verify();
    // Closing the new row unsaved writes nothing.
    EXPECT_EQ(
        scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE codigo_empresa = 301 AND nota_entrada IS NULL"_s),
        u"0"_s);
}

TEST_F(DetalheNotaEntradaTest, AnUruguayanCompanyTakesSeriesA)
{
    // The last argument of novo picks the company, 304 in place of the 301 seen in the test above.
    // The series is already there on the new row, before anything is typed.
    test::ScriptedDialogs dialogs;
    novo(
        dialogs,
        [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(campo(d, "CODIGO_EMPRESA"), u"304"_s);
            EXPECT_EQ(campo(d, "SERIE"), u"A"_s);
        },
        304);
    dialogs.verify();
}

// Every refusal of a save, in the order the checks run: its message and
// kind, the row still being inserted, nothing written.
TEST_F(DetalheNotaEntradaTest, EachCheckRefusesTheSaveWithItsMessage)
{
    using Muda = std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>;
    // One refusal: muda spoils an invoice that valida has just made acceptable, and texto and tipo
    // are the message that must follow. Because the rest of the invoice is valid, the message can
    // be traced to that one change.
    struct Caso {
        const char* nome;
        Muda muda;
        QString texto;
        ui::MsgType tipo;
        // Plain notices are answered with Ok. The two cases that ask a question, the species in
        // another case and the reception date, set No here, and that answer is what turns the
        // question into a refusal.
        int resposta = ui::Ok;
    };
    const auto erro = ui::MsgType::Error;
    const auto aviso = ui::MsgType::Warning;
    // The placeholder takes Fornecedor, Cliente or Solicitante. The carrier's message differs in
    // grammar as well as in the noun, so its case spells the text out in full.
    const QString inativo = u"Atenção! Esse %1 encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s;
    // Shared by the cases of models 57, 63 and 67 that lack the origin city; the missing
    // destination has a text of its own.
    const QString origem57 = u"Atenção! Para os Modelos Documento 57, 63 e 67 é "
                             u"obrigatório informar o campo Município "
                             u"Origem. Por favor, verifique!"_s;
    // Makes the current row an electronic invoice numbered n with the key that belongs to n. It
    // writes both the number and the key, so a case has to call it first and spoil something
    // afterwards; called last, it would repair a key the case had cleared or swapped.
    auto eletronica = [](TF_Nota_Entrada_Detalhe_Novo& d, int n) {
        digita(d.DBEdit28, u"3010"_s);
        digita(d.DBEdtModeloDocumento, u"55"_s);
        EXPECT_TRUE(d.DBEdit_ChaveAcessoNFe->isEnabled());
        poe(d, "NOTA_ENTRADA", n);
        poe(d, "CHAVE_ACESSO_NFE", chave(n));
    };
    // Builds the change for a freight model. The inner lambda outlives this call, so it must hold
    // m and comOrigem by value. With comOrigem true the origin check is satisfied and the save
    // gets as far as the destination, which stays unset.
    auto modelo = [](int m, bool comOrigem) {
        return [m, comOrigem](TF_Nota_Entrada_Detalhe_Novo& d) {
            poe(d, "CODIGO_MODELO_DOCUMENTO", m);
            poe(d, "ID_MODELO_DOCUMENTO_EFD", m);
            if (comOrigem)
                poe(d, "ORIGEM_FRETE", 3001);
        };
    };
    // The expected text comes from the validating function itself, given the same mismatch as the
    // case below: number 7110 with the key made for 7199. A change of wording there needs no
    // change here.
    const QString chaveErrada =
        ValidaChaveAcesso(chave(7199), 35, u"11222333000181"_s, kHoje.addDays(-10), 55, 1, 7110, QString());
    // An empty result would leave the case expecting a message without text, so the test stops
    // before the table is built.
    ASSERT_FALSE(chaveErrada.isEmpty());
    const Caso casos[] = {
        {"importada pela API", [](auto& d) { poe(d, "IMPORTACAO_DROVELIN_API", QDateTime(kHoje, QTime())); },
         u"Esse Documento foi importado pela API Contábil e não pode ser "
         u"Reaberto! Para manutenção utilizar o cadastro "
         u"de Manutenção Nota Entrada! "_s,
         erro},
        {"chave cancelada",
         [](auto& d) {
             // The status carries a trailing space, yet the expected message reads "CANCELADA, na
             // SEFAZ" without it. The key is set as well, because the same status without a key is
             // accepted, as the test of the passing edges shows.
             d.ErroChaveAcessoSefaz = u"CANCELADA "_s;
             poe(d, "CHAVE_ACESSO_NFE", chave(7101));
         },
         u"Não é permitido gravar essa Nota com a Chave de acesso "_s + chave(7101)
             + u" pois ela se encontra com a situação CANCELADA, na SEFAZ! Por favor,verifique! "_s,
         erro},
        {"chave não localizada",
         [](auto& d) {
             d.ErroChaveAcessoSefaz = u"NÃO LOCALIZADA"_s;
             poe(d, "CHAVE_ACESSO_NFE", chave(7101));
         },
         u"Não é permitido gravar essa Nota com a Chave de acesso "_s + chave(7101)
             + u" pois ela se encontra com a situação NÃO LOCALIZADA, na SEFAZ! Por favor,verifique! "_s,
         erro},
        {"série 919",
         [](auto& d) {
             // The range 920 to 969 includes both ends. This case sits one below it and the next
             // one above it, while 920 and 969 themselves are saved in the test of the passing
             // edges. The series is checked against the range with this flag at 1.
             d.vNFE_Produtor_Rural = 1;
             poe(d, "SERIE", u"919"_s);
         },
         u"Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! "
         u"Por favor, verifique configuração nos "
         u"Parametros Comerciais, aba Faturamento!"_s,
         erro},
        {"série 970",
         [](auto& d) {
             d.vNFE_Produtor_Rural = 1;
             poe(d, "SERIE", u"970"_s);
         },
         u"Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! "
         u"Por favor, verifique configuração nos "
         u"Parametros Comerciais, aba Faturamento!"_s,
         erro},
        {"sem fornecedor",
         [](auto& d) {
             // Code and CNPJ are both cleared, so nothing on the row identifies a supplier any
             // more.
             for (const char* c : {"CODIGO_FORNECEDOR", "CGC_FORNECEDOR"})
                 d.Lista->Q_Nota_Entrada->fieldByName(QLatin1String(c)).clear();
         },
         u"Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada"_s, erro},
        {"espécie noutra caixa, Não",
         [](auto& d) {
             // Number 5001 is already taken by an invoice whose species differs from this one in
             // letter case alone, hence a question and not a flat refusal. Answering No leaves the
             // row unsaved; the Yes side is tested further down.
             poe(d, "NOTA_ENTRADA", 5001);
             poe(d, "ESPECIE", u"nfe"_s);
         },
         u"Já existe uma Nota Fiscal lançada com os dados informados, divergindo "
         u"apenas caracteres em maiúsculo ou "
         u"minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?"_s,
         ui::MsgType::Confirmation, ui::No},
        // The identity exit refuses it first; the save's own check behind it.
        {"fornecedor inativo",
         [](auto& d) {
             // The code is written to the field and not typed, which keeps the edit's exit from
             // refusing it before the save can. Clearing the CNPJ leaves the inactive supplier's
             // code as the identification on the row.
             poe(d, "CODIGO_FORNECEDOR", 3003);
             poe(d, "RAZAO_SOCIAL_FORNECEDOR", u"FORNECEDOR INATIVO"_s);
             d.Lista->Q_Nota_Entrada->fieldByName(u"CGC_FORNECEDOR"_s).clear();
         },
         inativo.arg(u"Fornecedor"_s), erro},
        {"cliente inativo",
         [](auto& d) {
             poe(d, "CODIGO_CLIENTE", 3002);
             poe(d, "RAZAO_SOCIAL_CLIENTE", u"CLIENTE INATIVO"_s);
         },
         inativo.arg(u"Cliente"_s), erro},
        {"transportadora inativa",
         [](auto& d) {
             poe(d, "SEQUENCIAL_TRANSPORTADORA", 3001);
             poe(d, "RAZAO_SOCIAL", u"TRANSPORTADORA INATIVA"_s);
         },
         u"Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "_s, erro},
        {"solicitante inativo",
         [](auto& d) {
             poe(d, "CODIGO_FUNCIONARIO", 3001);
             poe(d, "NOME", u"SOLICITANTE INATIVO"_s);
         },
         inativo.arg(u"Solicitante"_s), erro},
        {"sem modelo", [](auto& d) { d.Lista->Q_Nota_Entrada->fieldByName(u"CODIGO_MODELO_DOCUMENTO"_s).clear(); },
         u"É necessário informar o Modelo do Documento na Aba Dados! "_s, erro},
        {"fornecedor suspenso", [](auto& d) { digita(d.DBEdit1, u"3004"_s); }, u"Fornecedor inexistente ou inativo!"_s,
         erro},
        {"categoria inativa", [](auto& d) { digita(d.DBEdit28, u"3008"_s); }, u"Categoria informada não está ativa!"_s,
         erro},
        {"eletrônica sem chave",
         [&](auto& d) {
             // The key is filled and then cleared, so the invoice is complete as an electronic one
             // except for the key.
             eletronica(d, 7102);
             d.Lista->Q_Nota_Entrada->fieldByName(u"CHAVE_ACESSO_NFE"_s).clear();
         },
         u"Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"_s, aviso},
        {"eletrônica de série não numérica",
         [&](auto& d) {
             eletronica(d, 7103);
             // The series goes in after eletronica, so the number and key agree and the letter is
             // what the save objects to.
             poe(d, "SERIE", u"A"_s);
         },
         u"Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"_s, aviso},
        {"estado sem cadastro",
         [&](auto& d) {
             eletronica(d, 7104);
             // Supplier 3005 is from TO, a state with no record. The next case uses supplier 3006
             // from AC, where the state is known but its Sefaz code is missing, so the two cases
             // separate the lookup from the content of what it finds.
             digita(d.DBEdit1, u"3005"_s);
         },
         u"Estado (TO) Informado no Cadastro do fornecedor, Não Informado no "
         u"Cadastro de Estado, Por Favor Verifique o "
         u"Cadastro!"_s,
         aviso},
        {"estado sem órgão",
         [&](auto& d) {
             eletronica(d, 7105);
             digita(d.DBEdit1, u"3006"_s);
         },
         u"É Necessário informar o Código do Orgão Sefaz para o Estado AC, Esse "
         u"Código deve ser informado no Cadastro "
         u"de estado!"_s,
         aviso},
        {"chave de outra nota",
         [&](auto& d) {
             eletronica(d, 7110);
             // Replaces the matching key that eletronica wrote with the key of 7199, the same pair
             // from which chaveErrada was computed.
             poe(d, "CHAVE_ACESSO_NFE", chave(7199));
         },
         chaveErrada, aviso},
        {"complemento de si mesma",
         [](auto& d) {
             // Number and series of the complement both equal the invoice's own, so the message
             // shows 7111/1 on both sides.
             poe(d, "NOTA_ENTRADA", 7111);
             poe(d, "NOTA_COMPLEMENTO", 7111);
             poe(d, "SERIE_COMPLEMENTO", u"1"_s);
         },
         u"O N° da NF(7111/1) não pode ser igual ao N° da NF Complementar(7111/1)"_s, aviso},
        {"recepção numa categoria que não atualiza estoque",
         [](auto& d) {
             digita(d.DBEdit28, u"3011"_s);
             // Number 7301 has a physical reception, no. 3001 of 12/12/2026, and the category says
             // stock is not updated. The same number returns below with category 3009 to test the
             // dates against that reception.
             poe(d, "NOTA_ENTRADA", 7301);
         },
         u"A categoria usada é do tipo \"não atualiza estoque entrada\", porém "
         u"existe recepção para esta nota.\rNão é "
         u"possível gravar a nota."_s,
         erro},
        {"categoria que pede recepção", [](auto& d) { digita(d.DBEdit28, u"3007"_s); },
         u"A categoria usada esta marcada que Solicita Recepção , porém não "
         u"existe recepção para esta nota.\rInforme "
         u"uma Recepção!"_s,
         erro},
        {"conta contábil que não existe",
         [](auto& d) {
             d.plano_contas_unificado = 1;
             // With the unified chart of accounts switched on, 999 is looked up as an account and
             // not found.
             poe(d, "CODIGO_EMPENHO", 999);
         },
         u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
         u"configurá-la no cadastro de Plano de Contas! "_s,
         erro},
        {"complemento de devolução fechando sem origem",
         [](auto& d) {
             digita(d.DBEdit28, u"3006"_s);
             // The supplier is emptied after the category is chosen, so that typing 3001 starts
             // from a blank field.
             d.Lista->Q_Nota_Entrada->fieldByName(u"CODIGO_FORNECEDOR"_s).clear();
             digita(d.DBEdit1, u"3001"_s);
             poe(d, "NOTA_COMPLEMENTO", 9999);
             poe(d, "SERIE_COMPLEMENTO", u"1"_s);
             // The origin of a complement is demanded when the invoice closes, so the situation
             // has to be F for this check to be reached. The message joins number and series as
             // 9999-1.
             poe(d, "SITUACAO", u"F"_s);
         },
         u"A categoria Informada (Complemento de devolução) é do tipo \"Nota de "
         u"Complemento\" e necessita da NF de "
         u"Origem. \rA NF informada (9999-1) não existe."_s,
         aviso},
        {"categoria de animais sem ordem", [](auto& d) { digita(d.DBEdit28, u"3012"_s); },
         u"A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"_s, erro},
        {"total negativo", [](auto& d) { poe(d, "VALOR_TOTAL", -0.01); },
         u"O valor total não pode ser negativo! Por favor, verifique se já foi "
         u"informado o valor total dos Produtos ou "
         u"dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!"_s,
         aviso},
        {"parcela do contrato antes da entrada",
         [](auto& d) {
             d.contrato_despesa = 1;
             poe(d, "ID_CONTRATO", 1);
             // The instalment falls due the day before kHoje, which puts the entry date one day
             // past it, the smallest gap that is refused.
             poe(d, "VENCIMENTO_PARCELA", QDateTime(kHoje.addDays(-1), QTime()));
         },
         u"Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
         u"contrato!"_s,
         erro},
        {"categoria de outro usuário", [](auto& d) { digita(d.DBEdit28, u"3002"_s); },
         u"Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"_s, erro},
        {"emissão depois da recepção",
         [](auto& d) {
             digita(d.DBEdit28, u"3009"_s);
             poe(d, "NOTA_ENTRADA", 7301);
             // Issue on the 14th against reception on the 12th. This check comes before the
             // question about the entry date, so the next case leaves the issue date alone in
             // order to reach that question.
             poe(d, "DATA_EMISSAO", QDateTime(QDate(2026, 12, 14), QTime()));
         },
         u"Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A "
         u"Data Emissão da Nota está maior que a "
         u"Data da Recepção Física das mercadorias! Recepção Física no. 3001 feita na data: 12/12/2026! Verifique!"_s,
         aviso},
        {"data da recepção, Não",
         [](auto& d) {
             digita(d.DBEdit28, u"3009"_s);
             // The entry date differs from the reception of 12/12/2026, so the save offers to
             // correct it. No refuses the save; the Yes answer is followed in the test of the
             // passing edges, where the stored date becomes the 12th.
             poe(d, "NOTA_ENTRADA", 7301);
         },
         u"Atenção! A Data Entrada da Nota está diferente da Data da Recepção "
         u"Física das mercadorias! Recepção Física "
         u"no. 3001 feita na data: 12/12/2026! Deseja atualizar a Data Entrada da Nota? (S/N)"_s,
         ui::MsgType::Information, ui::No},
        {"modelo 57 sem origem", modelo(57, false), origem57, erro},
        {"modelo 57 sem destino", modelo(57, true),
         u"Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar "
         u"o campo Município Destino. Por favor, "
         u"verifique!"_s,
         erro},
        {"modelo 63 sem origem", modelo(63, false), origem57, erro},
        {"modelo 67 sem origem", modelo(67, false), origem57, erro},
    };
    // Taken once before the form opens and compared once after it closes, so a row written by any
    // of the cases would show.
    const int antes = notas();
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        int n = 7001;
        // The whole table runs on one form and one inserted row. That works because valida fills
        // the row again under a fresh number, 7001, 7002 and so on, before the next change is made
        // to it.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            valida(d, n++);
            c.muda(d);
            // The answer has to be scripted before the button is pressed, since the message
            // appears while the press is still running.
            dialogs.expectMessage(c.texto, c.resposta, c.tipo);
            // A failed ASSERT returns from this lambda, not from the test, so the remaining cases
            // are skipped and the checks after novo still run.
            ASSERT_TRUE(test::UiDriver::pressButton(d.B_Grava));
            // Checked within the loop so that an expected message that did not appear is charged
            // to its own case and not to the next one.
            EXPECT_EQ(dialogs.remaining(), 0);
            EXPECT_EQ(d.Lista->Q_Nota_Entrada->state(), db::DatasetState::Insert);
            EXPECT_TRUE(d.isVisible());
        }
    });
    dialogs.verify();
    EXPECT_EQ(notas(), antes);
}

// A rural-producer series that is no number refuses through the error form.
TEST_F(DetalheNotaEntradaTest, ARuralSeriesThatIsNoNumberRefusesThroughTheErrorForm)
{
    test::ScriptedDialogs dialogs;
    const int antes = notas();
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, 7201);
        d.vNFE_Produtor_Rural = 1;
        // A digit followed by a letter: the text has to be rejected as a whole, not read as the
        // number 9.
        poe(d, "SERIE", u"9A"_s);
        test::UiDriver::pressButton(d.B_Grava);
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->state(), db::DatasetState::Insert);
    });
    // This refusal arrives through the error list and not as a scripted message, so the test asks
    // for exactly one entry and then empties the list.
    ASSERT_EQ(m_erros.size(), 1);
    EXPECT_EQ(m_erros.first(), u"'9A' não é uma série válida para NF-e Produtor Rural!"_s);
    m_erros.clear();
    EXPECT_EQ(notas(), antes);
}

// The edges that let a save through, each saved by "&Novo" of the detail
// (save, then a new row).
TEST_F(DetalheNotaEntradaTest, TheEdgesThatPassSaveTheInvoice)
{
    // One invoice that must be saved. Here muda also receives the dialogs, because two of the
    // cases have to script questions that are answered Yes.
    struct Caso {
        const char* nome;
        int numero;
        std::function<void(TF_Nota_Entrada_Detalhe_Novo&, test::ScriptedDialogs&)> muda;
        // The entry date expected in the database, in the server's text form. The reception case
        // alone overrides it, because its Yes answer moves the date to that of the reception.
        const char* dataEntrada = "2026-12-16 00:00:00";
    };
    // The first case sets the cancelled status but no key; the refusal of that status needs a key
    // to be present, so this invoice goes through.
    const Caso casos[] = {
        {"cancelada sem chave", 7401, [](auto& d, auto&) { d.ErroChaveAcessoSefaz = u"CANCELADA"_s; }},
        {"série 920", 7402,
         [](auto& d, auto&) {
             d.vNFE_Produtor_Rural = 1;
             poe(d, "SERIE", u"920"_s);
         }},
        {"série 969", 7403,
         [](auto& d, auto&) {
             d.vNFE_Produtor_Rural = 1;
             poe(d, "SERIE", u"969"_s);
         }},
        {"espécie noutra caixa, Sim", 5001,
         [](auto& d, auto& dialogs) {
             poe(d, "ESPECIE", u"Nfe"_s);
             // The close that "&Novo" presses saves the typed invoice before it
             // validates it, then saves its situation: both saves ask.
             for (int i = 0; i < 2; ++i)
                 dialogs.expectMessage(u"Já existe uma Nota Fiscal lançada com os dados informados, "
                                       u"divergindo apenas caracteres em maiúsculo "
                                       u"ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?"_s,
                                       ui::Yes);
         }},
        // "&Novo" closes what it saves: a complement closes with its origin.
        {"complemento de devolução com a nota de origem", 7405,
         [](auto& d, auto&) {
             digita(d.DBEdit28, u"3006"_s);
             d.Lista->Q_Nota_Entrada->fieldByName(u"CODIGO_FORNECEDOR"_s).clear();
             digita(d.DBEdit1, u"3001"_s);
             // Invoice 5017 of series 1 exists, unlike the 9999 of the refused case, so the
             // complement finds its origin and can close.
             poe(d, "NOTA_COMPLEMENTO", 5017);
             poe(d, "SERIE_COMPLEMENTO", u"1"_s);
         }},
        {"data da recepção, Sim", 7301,
         [](auto& d, auto& dialogs) {
             digita(d.DBEdit28, u"3009"_s);
             dialogs.expectMessage(u"Atenção! A Data Entrada da Nota está "
                                   u"diferente da Data da Recepção Física das "
                                   u"mercadorias! Recepção Física no. 3001 feita "
                                   u"na data: 12/12/2026! Deseja atualizar "
                                   u"a Data Entrada da Nota? (S/N)"_s,
                                   ui::Yes);
         },
         "2026-12-12 00:00:00"},
        {"modelo 67 com as cidades", 7407,
         [](auto& d, auto&) {
             poe(d, "CODIGO_MODELO_DOCUMENTO", 67);
             poe(d, "ID_MODELO_DOCUMENTO_EFD", 67);
             // Origin and destination are both given. They may be the same city, since the check
             // asks that they be filled.
             poe(d, "ORIGEM_FRETE", 3001);
             poe(d, "DESTINO_FRETE", 3001);
         }},
    };
    test::ScriptedDialogs dialogs;
    // Keys of the saved rows, in step with the table, for reading the invoices back once the form
    // is closed.
    std::vector<QString> chaves;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            valida(d, c.numero);
            c.muda(d, dialogs);
            // Must come before the press: afterwards the current row is the next new invoice and
            // the field holds another key.
            chaves.push_back(campo(d, "SEQUENCIAL_NOTA_ENTRADA"));
            ASSERT_TRUE(test::UiDriver::pressButton(d.B_Novo));
            EXPECT_EQ(dialogs.remaining(), 0);
            // Insert here means the opposite of what it means in the refusal test: the invoice was
            // saved and the dataset has moved on to a new row.
            EXPECT_EQ(d.Lista->Q_Nota_Entrada->state(), db::DatasetState::Insert);
        }
    });
    dialogs.verify();
    // Reads number and date as one text, so the reception case must give "7301 2026-12-12
    // 00:00:00" and the first case "7401 2026-12-16 00:00:00".
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(scalar(u"SELECT nota_entrada || ' ' || data_entrada FROM "
                         u"korva_mat.nota_entrada"
                         u" WHERE sequencial_nota_entrada = "_s
                         + chaves[i]),
                  QString::number(casos[i].numero) + u" "_s + QLatin1String(casos[i].dataEntrada));
    }
}

// An unattended save (the detail not showing) goes on past a key that does
// not match the invoice: the warning is shown, the row written.
TEST_F(DetalheNotaEntradaTest, AKeyThatDoesNotMatchBlocksOnlyASaveFromTheScreen)
{
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        // The detail already exists while the list is open without being shown, and that is the
        // state this test needs.
        ASSERT_TRUE(F_Nota_Entrada_Detalhe_Novo);
        TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
        db::Query& q = *l.Q_Nota_Entrada;
        q.insert();
        // The values go straight into the dataset, so nothing is filled in by the exits of the
        // edits. What a screen would bring along with the supplier, its CNPJ, name and state, is
        // therefore listed here too. The invoice is 7501 and the key belongs to 7599.
        for (const auto& [c, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"SEQUENCIAL_CATEGORIA", 3010},
                 {"CODIGO_FORNECEDOR", 3001},
                 {"CGC_FORNECEDOR", u"11222333000181"_s},
                 {"RAZAO_SOCIAL_FORNECEDOR", u"PECUÁRIA BOA VISTA LTDA"_s},
                 {"UF_CLIENTE_FORNECEDOR", u"SP"_s},
                 {"CODIGO_MODELO_DOCUMENTO", 55},
                 {"ID_MODELO_DOCUMENTO_EFD", 55},
                 {"NOTA_ENTRADA", 7501},
                 {"SERIE", u"1"_s},
                 {"ESPECIE", u"NFE"_s},
                 {"VALOR_TOTAL", 10.0},
                 {"DATA_EMISSAO", QDateTime(kHoje.addDays(-10), QTime())},
                 {"CHAVE_ACESSO_NFE", chave(7599)}})
            q.fieldByName(QLatin1String(c)).setValue(v);
        dialogs.expectMessage(
            ValidaChaveAcesso(chave(7599), 35, u"11222333000181"_s, kHoje.addDays(-10), 55, 1, 7501, QString()), ui::Ok,
            ui::MsgType::Warning);
        // Saves through the detail's own commit handler without pressing a button, the path on
        // which the mismatch is a warning and not a refusal.
        DetailSave::save(q, d.OnCommit, [] {});
        // The mismatch is also recorded on the list, so it can be noticed after the save has gone
        // through.
        EXPECT_TRUE(l.encontrouDivergencia);
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT chave_acesso_nfe FROM korva_mat.nota_entrada WHERE nota_entrada = 7501"_s), chave(7599));
}

} // namespace
} // namespace korva::detalhe_entrada
