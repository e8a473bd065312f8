// The XML import as a user reaches it from the inbound list's "Importar XML":
// the company's settings, the NF-e fetched from the document manager (its
// address, headers and account), the manager's error replies, the version,
// the duplicate, recipient and supplier checks, the CT-e file and folder
// imports with their preferences and backup, and the current mapping
// screen's loading of header, issuer, transport and carried documents.
#include "inbound/xml_import/ImportacaoXml.h"

#include "core/Excecao.h"

namespace korva::importacao_xml_teste {
namespace {

// ---- settings and the fetch ----

TEST_F(ImportacaoXmlTest, CadaAjusteAusenteDizQualENaoAbreODialogo)
{
    // Each row blanks one setting and gives the exact text expected for it. A pass proves its
    // message only while the other settings are filled in, so a column blanked by one pass must be
    // set again before the next.
    const struct {
        const char* coluna;
        const char* mensagem;
    } casos[] = {{"xml_host", "Atenção! Host não configurado!"},
                 {"xml_porta", "Atenção! Porta não configurada!"},
                 {"xml_grupo", "Atenção! Grupo não configurado!"},
                 {"xml_usuario", "Atenção! Usuario não configurado!"},
                 {"xml_senha", "Atenção! Senha não configurada!"},
                 {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        // The column name goes into the SQL as an identifier, which a bound parameter could not
        // supply. It comes from the literals in the table above.
        ajustes(u"UPDATE korva_nfe.parametros SET %1 = NULL WHERE codigo_empresa = 301;"_s.arg(QLatin1String(c.coluna)));
        ScriptedDialogs dialogs;
        // The button is pressed straight from the list rather than through naImportacao, because
        // here the import dialog must not open.
        abreLista(dialogs, [](TF_Nota_Entrada_Novo& l) { EXPECT_TRUE(test::UiDriver::pressButton(l.btnImportarXML)); });
        EXPECT_EQ(erros(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(dialogs.records().size(), 1); // the list alone
    }
    // No pass asks for a new manager, so this one check covers the requests of the whole loop.
    EXPECT_TRUE(manager->managerRequests().isEmpty());
}

TEST_F(ImportacaoXmlTest, ABuscaLevaAChaveCodificadaOsCabecalhosEAContaSemMostrarASenha)
{
    const QString naoEncontrada = xml_import::TextoNotaNaoEncontrada();
    // A host with its scheme is taken as it stands, one without gets http.
    for (const QString& host : {u"'http://127.0.0.1'"_s, u"'127.0.0.1'"_s}) {
        SCOPED_TRACE(host.toStdString());
        // A new manager per host keeps the request count below at one. With a shared one, the
        // second pass would also see the first pass's request.
        novoManager();
        // The host strings carry their own SQL quotes, so they can stand as literals in the
        // settings statement.
        ajustes({}, host);
        const QString chave = lista_entrada::chave(7009);
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& d) {
            // A missing note raises two boxes with the same text, first a warning and then an
            // error, but is logged once. Both answers are scripted before the import starts, since
            // the boxes open while it runs.
            dialogs.expectMessage(naoEncontrada, ui::Ok, ui::MsgType::Warning);
            dialogs.expectMessage(naoEncontrada, ui::Ok, ui::MsgType::Error);
            importa(d, chave);
        });
        EXPECT_EQ(erros(), QStringList{naoEncontrada});
        const QList<test::FakeDocumentManager::ManagerRequest> pedidos = manager->requestsTo(u"nfe/xml"_s);
        ASSERT_EQ(pedidos.size(), 1);
        const auto& p = pedidos.first();
        EXPECT_EQ(p.method, u"GET"_s);
        EXPECT_EQ(p.query.value(u"chavenota"_s), chave);
        EXPECT_EQ(p.query.value(u"encode"_s), u"true"_s);
        EXPECT_EQ(p.query.value(u"grupo"_s), kGrupo);
        EXPECT_EQ(p.query.value(u"cnpj"_s), kCnpjEmpresa);
        // The size check catches an extra parameter, which the four value checks above would let
        // through.
        EXPECT_EQ(p.query.size(), 4);
        EXPECT_EQ(p.headers.value(u"encode"_s), u"true"_s);
        EXPECT_EQ(p.headers.value(u"cnpj"_s), kCnpjEmpresa);
        EXPECT_EQ(p.headers.value(u"grupo"_s), kGrupo);
        // Basic authentication is the user, a colon and the password, encoded as UTF-8 and then as
        // Base64. The password is thus expected in this header and nowhere among the texts shown
        // on screen.
        EXPECT_EQ(p.headers.value(u"authorization"_s),
                  u"Basic "_s + QString::fromLatin1((kUsuario + u':' + kSenha).toUtf8().toBase64()));
        EXPECT_TRUE(manager->problems().isEmpty()) << manager->problems().join(u'\n').toStdString();
        EXPECT_FALSE(tudoMostrado(dialogs).contains(kSenha));
    }
}

TEST_F(ImportacaoXmlTest, UmaContaRecusadaPeloGerenciadorNaoMostraASenha)
{
    // The other password is given to the manager, not to the settings. The import still sends its
    // configured account, and the manager turns it down.
    manager->setXmlAccount({kGrupo, kCnpjEmpresa, kUsuario, u"outra"_s});
    ScriptedDialogs dialogs;
    naImportacao(dialogs, [&](TF_Dados_XML_Novo& d) {
        // An empty prefix matches whatever text comes. The wording is not fixed here; it is
        // compared below with the logged error.
        dialogs.expectMessageStartingWith(QString());
        importa(d, lista_entrada::chave(7001));
    });
    // Reading erros() also empties it, as the CT-e file test shows by finding it empty after an
    // earlier read. The list is therefore kept in a variable for the two checks that need it.
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 1);
    // The records also hold the windows that were opened, so the message boxes are picked out
    // before they are counted.
    QList<ScriptedDialogs::Record> mensagens;
    for (const auto& r : dialogs.records())
        if (r.kind == ScriptedDialogs::Kind::Message)
            mensagens << r;
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens.first().caption, u"Erro ao importar XML"_s);
    EXPECT_EQ(mensagens.first().text, e.first());
    EXPECT_FALSE(tudoMostrado(dialogs).contains(kSenha));
}

// Ctrl+Shift+M reads the NF-e from a local file only where the installation allows it.
TEST_F(ImportacaoXmlTest, ModoDesenvolvedorSoComOAjusteDaInstalacao)
{
    const DocumentoFiscalXml d = nfe(7151);
    // Dropping the last four characters removes ".xml", so the import has to complete the name
    // itself: "nfe7151" must find "nfe7151.xml".
    const QString semExtensao = arquivo(u"nfe7151.xml"_s, d.xml()).chopped(4);
    for (const bool permitido : {false, true}) {
        SCOPED_TRACE(permitido);
        novoManager();
        ajustes();
        // The configuration is in place before the dialog opens and lasts for one pass. An empty
        // text means the setting is absent, which must count as off.
        test::ConfiguracaoTeste config(permitido ? "[importacao_xml]\nmodo_desenvolvedor=true\n" : "");
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            test::UiDriver::press(Qt::Key_M, dlg.edt_ChaveAcesso, Qt::ControlModifier | Qt::ShiftModifier);
            // The title is how the user sees the mode. With the setting off, the same shortcut
            // must change neither the title nor the flag.
            EXPECT_EQ(dlg.windowTitle(), permitido ? u"Dados XML - Modo Desenvolvedor Ativado"_s : u"Dados XML"_s);
            EXPECT_EQ(dlg.modoDesenvolvedor(), permitido);
            if (permitido) {
                esperaTela(dialogs, [](Tela& t) { EXPECT_EQ(t.L_Documento->text(), u"7151"_s); });
            } else {
                // Only the start of the message is compared, because its ending tells the length
                // of the typed text and that varies with the folder's path.
                dialogs.expectMessageStartingWith(u"Chave inválida!"_s);
            }
            importa(dlg, semExtensao);
        });
        // Off, the path is no key: refused before the manager is asked.
        EXPECT_EQ(manager->requestsTo(u"nfe/xml"_s).size(), 0);
        // A refused key is a warning to the user, not an error for the log, so the log is empty in
        // both passes.
        EXPECT_EQ(erros().size(), 0);
    }
}

// ---- the NF-e import ----

TEST_F(ImportacaoXmlTest, ImportacaoDeNFe)
{
    const QString naoEncontrada = xml_import::TextoNotaNaoEncontrada();
    const QString versao = u"Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"_s;
    DocumentoFiscalXml duasVersoes = nfe(7101);
    // The second version number sits in an attribute of another element. The document then holds
    // both 3.10 and 4.00, and the newer one must choose the screen.
    duasVersoes.com(u"infAdic/@versao"_s, u"3.10"_s).com(u"infAdic/infCpl"_s, u"Duas versoes"_s);
    DocumentoFiscalXml duplicada = nfe(7102);
    DocumentoFiscalXml outroDestino = nfe(7103);
    outroDestino.com(u"dest/CNPJ"_s, kCnpjOutro);
    DocumentoFiscalXml desconhecido = nfe(7104);
    desconhecido.com(u"emit/CNPJ"_s, test::cnpjDe(u"101010100001"_s));
    // This row makes the key of document 7102 already known. Its number and entry date are what
    // the duplicate message must show: 87102, and 2026-12-12 written as 12/12/2026.
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao,"
         " origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor,"
         " chave_acesso_nfe, valor_total, especie, serie) VALUES"
         " (7102, 87102, 301, 'A', 'X', DATE '2026-12-12', DATE '2026-12-10', 3001, 1, 3001, '%1', 10, 'NFE', '1')"_s
             .arg(duplicada.chave()));
    // The replacement hits the opening and the closing tag alike, so the text remains well-formed
    // XML and only the root's name is wrong. The content is that of the duplicate note, yet the
    // root must be refused before the duplicate check is reached.
    const QByteArray nua = QByteArray(duplicada.xml()).replace("nfeProc", "nfeProx");
    DocumentoFiscalXml v310 = DocumentoFiscalXml::NFe(u"3.10"_s);
    v310.com(u"ide/nNF"_s, u"7105"_s).com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    DocumentoFiscalXml v200 = DocumentoFiscalXml::NFe(u"2.00"_s);
    v200.com(u"ide/nNF"_s, u"7106"_s).com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    // Malformed documents and keys, each refused before any screen.
    const QString chaveBoa = lista_entrada::chave(7210);
    // Adding one modulo 10 gives a last digit that differs from the right one, 3 becoming 4 and 9
    // becoming 0. The key keeps its 44 digits, so only the check digit can be the reason for the
    // refusal.
    const QString digitoErrado = chaveBoa.left(43) + QString::number((chaveBoa.right(1).toInt() + 1) % 10);
    DocumentoFiscalXml milhar = nfe(7211);
    // The first item is valid on purpose: the message has to name item 2, which shows that the
    // position is counted and not fixed.
    milhar.item().com(u"prod/cProd"_s, u"A1"_s).com(u"prod/xProd"_s, u"Carne"_s).com(u"prod/vProd"_s, u"10.00"_s);
    milhar.item().com(u"prod/cProd"_s, u"A2"_s).com(u"prod/xProd"_s, u"Osso"_s).com(u"prod/vProd"_s, u"1.320,00"_s);
    DocumentoFiscalXml milharIngles = nfe(7212);
    // This is the opposite notation, with a comma for thousands and a point for decimals. It must
    // be refused as well, not read as 1.32 or 1320.
    milharIngles.item().com(u"prod/cProd"_s, u"A1"_s).com(u"prod/qCom"_s, u"1,320.00"_s);
    DocumentoFiscalXml eComercial = nfe(7213);
    eComercial.item().com(u"prod/cProd"_s, u"A1"_s).com(u"prod/xProd"_s, u"Carne & Osso"_s);
    // The builder escapes the ampersand, so the loose one has to be put back in the finished
    // bytes. The expected message gives its position in these same bytes.
    const QByteArray eSolto = QByteArray(eComercial.xml()).replace("&amp;", "&");
    DocumentoFiscalXml naoUtf8 = nfe(7214);
    naoUtf8.item().com(u"prod/cProd"_s, u"A1"_s).com(u"prod/xProd"_s, u"Carne XX"_s);
    // The ASCII placeholder lets the builder write a proper document first. C3 opens a two-byte
    // sequence that 28 cannot continue, and FF and FE do not occur in UTF-8, while the declaration
    // still says UTF-8.
    const QByteArray bytesRuins = QByteArray(naoUtf8.xml()).replace("XX", "\xC3\x28\xFF\xFE");
    const QString codificacao = u"O arquivo XML não está na codificação que declara (UTF-8): há bytes que não são "
                                "UTF-8. Obtenha novamente o XML do documento."_s;
    const QString milharItem = u"XML inválido: o campo vProd do item 2 tem o valor \"1.320,00\", que não é um número do "
                               "documento (ponto antes dos decimais, sem separador de milhar)."_s;
    const QString milharQtd = u"XML inválido: o campo qCom do item 1 tem o valor \"1,320.00\", que não é um número do "
                              "documento (ponto antes dos decimais, sem separador de milhar)."_s;
    const QString tela310 = u"Importação de XML CTe 2.00 e NFe 3.10"_s;
    const QString tela200 = u"Importação de XML"_s;

    // One row describes a whole import: what is stored, what is typed and what the user must see.
    // Boxes and logged errors are listed apart because many refusals show a box without logging
    // anything.
    struct Caso {
        const char* nome;
        QString chave;
        // What the manager answers for the key (nothing: its not-found reply).
        QByteArray resposta;
        QString depois; // SQL before the import
        // The boxes are expected in this order. The third part of an entry is the caption, and an
        // empty one means that the caption is not compared.
        QList<Mensagem> mensagens;
        QStringList erros;
        // Empty means that no screen may open, so the import has to stop at the messages.
        QString numeroNaTela; // the screen shows, with this number
        QString tela = u"Importação de XML CTe 3.00 e NFe 4.00"_s;
    };
    // The manager reports failures as text split by the configured delimiter. With the semicolon,
    // "x;EXCEPTION;Falha" shows what follows the second one, "Falha". With the bar, the bars are
    // removed before the split, so the whole "xEXCEPTIONFalha" is shown. The not-found marker is
    // recognised inside a longer word and in mixed case. A foreign recipient is refused in
    // production, but the same document opens the screen when the environment setting is 2.
    const Caso casos[] = {
        {"chave vazia", u"   "_s, {}, {},
         {{u"É necessário informar uma chave de acesso! Por favor Verifique!"_s, ui::MsgType::Warning, {}}}, {}, {}},
        {"não encontrada, em qualquer caixa", lista_entrada::chave(7200), "Exception;espdmanNFeHandleNotFoundEXCEPTION;Nota ausente", {},
         {{naoEncontrada, ui::MsgType::Warning, {}}, {naoEncontrada, ui::MsgType::Error, u"Erro ao importar XML"_s}},
         {naoEncontrada}, {}},
        {"o texto depois do segundo delimitador", lista_entrada::chave(7201), "x;EXCEPTION;Falha", {},
         {{u"Falha"_s, ui::MsgType::Error, u"Erro ao importar XML"_s}}, {u"Falha"_s}, {}},
        {"com | as barras saem antes", lista_entrada::chave(7202), "x|EXCEPTION|Falha",
         u"UPDATE korva_nfe.parametros SET edoc_delimitador = '|' WHERE codigo_empresa = 301"_s,
         {{u"xEXCEPTIONFalha"_s, ui::MsgType::Error, u"Erro ao importar XML"_s}}, {u"xEXCEPTIONFalha"_s}, {}},
        {"3.10 e 4.00: a tela atual", duasVersoes.chave(), duasVersoes.xml(), {}, {}, {}, u"7101"_s},
        {"sem versão", lista_entrada::chave(7203), "<nfeProc><NFe/></nfeProc>", {}, {{versao, ui::MsgType::Warning, {}}}, {}, {}},
        {"já cadastrada", duplicada.chave(), duplicada.xml(), {},
         {{u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 87102\r"
           "Data de Entrada: 12/12/2026"_s,
           ui::MsgType::Error, {}}},
         {}, {}},
        {"outro destinatário em produção", outroDestino.chave(), outroDestino.xml(), {},
         {{u"CNPJ do Destinatário da Nota não confere com a Empresa selecionada."_s, ui::MsgType::Error, u"Erro"_s}},
         {}, {}},
        {"outro destinatário em homologação", outroDestino.chave(), outroDestino.xml(),
         u"UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 301"_s, {}, {},
         u"7103"_s},
        {"emitente desconhecido", desconhecido.chave(), desconhecido.xml(), {},
         {{u"Fornecedor não cadastrado"_s, ui::MsgType::Information, u"Importação XML"_s}}, {}, {}},
        {"3.10: a tela de NF-e 3.10 e CT-e 2.00", v310.chave(), v310.xml(), {}, {}, {}, u"7105"_s, tela310},
        {"2.00: a tela mais antiga", v200.chave(), v200.xml(), {}, {}, {}, u"7106"_s, tela200},
        {"raiz NFe sem o processo", lista_entrada::chave(7204), nua, {},
         {{xml_import::MensagemRaizInvalida(), ui::MsgType::Error, u"Erro ao importar XML"_s}},
         {xml_import::MensagemRaizInvalida()}, {}},
        {"chave curta", chaveBoa.left(40), {}, {},
         {{u"Chave inválida! A chave de acesso tem 44 dígitos, a informada tem 40 caracteres."_s, ui::MsgType::Warning,
           {}}},
         {}, {}},
        {"chave com letras", chaveBoa.left(43) + u'X', {}, {},
         {{u"Chave inválida! A chave de acesso tem 44 dígitos, a informada tem 44 caracteres."_s, ui::MsgType::Warning,
           {}}},
         {}, {}},
        {"dígito verificador errado", digitoErrado, {}, {},
         {{u"Chave inválida! O dígito verificador da chave de acesso não confere."_s, ui::MsgType::Warning, {}}}, {},
         {}},
        {"milhar com ponto", milhar.chave(), milhar.xml(), {},
         {{milharItem, ui::MsgType::Error, u"Erro ao importar XML"_s}}, {milharItem}, {}},
        {"milhar com vírgula", milharIngles.chave(), milharIngles.xml(), {},
         {{milharQtd, ui::MsgType::Error, u"Erro ao importar XML"_s}}, {milharQtd}, {}},
        {"& solto", eComercial.chave(), eSolto, {},
         {{u"XML inválido: um \"&\" sem referência na posição %1 (num texto ele se escreve \"&amp;\")."_s.arg(
               eSolto.indexOf("& Osso")),
           ui::MsgType::Error, u"Erro ao importar XML"_s}},
         {u"XML inválido: um \"&\" sem referência na posição %1 (num texto ele se escreve \"&amp;\")."_s.arg(
             eSolto.indexOf("& Osso"))},
         {}},
        {"UTF-8 declarado, bytes de outra codificação", naoUtf8.chave(), bytesRuins, {},
         {{codificacao, ui::MsgType::Error, u"Erro ao importar XML"_s}}, {codificacao}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoManager();
        // The settings are applied in every pass, even when the case has no SQL of its own, so
        // that a changed delimiter or environment is not relied on by the case after it.
        ajustes(c.depois);
        // A case without a reply stores nothing. The manager then answers that the note is
        // missing, unless the key is refused before it is asked.
        if (!c.resposta.isEmpty())
            guarda(c.chave, c.resposta);
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& d) {
            // The caption is left out here because the script matches text, buttons and type. It
            // is compared afterwards from the records.
            for (const auto& [texto, tipo, titulo] : c.mensagens)
                dialogs.expectMessage(texto, ui::Ok, tipo);
            // The screen is scripted after the messages and only for cases that reach it. The last
            // argument is the window title, which tells the three generations of the screen apart.
            if (!c.numeroNaTela.isEmpty())
                esperaTela(dialogs, [&](Tela& t) { EXPECT_EQ(t.L_Documento->text(), c.numeroNaTela); }, c.tela);
            importa(d, c.chave);
            // The dialog stays open with what was typed.
            EXPECT_EQ(d.edt_ChaveAcesso->text(), c.chave);
        });
        EXPECT_EQ(erros(), c.erros);
        // The counter walks the expected messages alongside the recorded ones. The assertion
        // inside the loop stops an extra box from reading past the list, and the comparison after
        // the loop catches a missing one.
        int i = 0;
        for (const auto& r : dialogs.records())
            if (r.kind == ScriptedDialogs::Kind::Message) {
                ASSERT_LT(i, c.mensagens.size());
                const QString& titulo = std::get<2>(c.mensagens[i++]);
                if (!titulo.isEmpty()) {
                    EXPECT_EQ(r.caption, titulo);
                }
            }
        EXPECT_EQ(i, c.mensagens.size());
        // No screen is left behind.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<Tela*>(w));
        // Closing the screen must also clear this global pointer, or later code would take a
        // destroyed window for an open one.
        EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
        // The case's name decides whether this check runs: names starting with "chave " or
        // "dígito" are the keys refused locally. Renaming one of them would drop the check without
        // any failure.
        if (QString(c.nome) == u"chave vazia"_s || QString(c.nome).startsWith(u"chave "_s)
            || QString(c.nome).startsWith(u"dígito"_s)) {
            EXPECT_TRUE(manager->managerRequests().isEmpty());
        }
        // Nothing written.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE nota_entrada BETWEEN 7100 AND 7299"_s).toInt(),
                  0);
    }
}

// ---- the CT-e file and folder ----

TEST_F(ImportacaoXmlTest, CTeDeArquivo)
{
    const DocumentoFiscalXml doc = cte(7301);
    const QString semExtensao = arquivo(u"ctes/cte7301.xml"_s, doc.xml()).chopped(4);
    ScriptedDialogs dialogs;
    naImportacao(dialogs, [&](TF_Dados_XML_Novo& d) {
        // Choosing the second option changes the meaning of the main field: it now takes a file
        // path instead of a key, and the file button appears.
        escolhe(d.RGPTIPO, 1);
        EXPECT_EQ(d.lblComando->text(), u"Arquivo XML"_s);
        EXPECT_TRUE(d.b_arquivo->isVisible());
        // Completed on leaving the field, and again before the import.
        d.edt_ChaveAcesso->setFocus();
        d.edt_ChaveAcesso->setText(semExtensao);
        // Moving the focus to another control is what triggers the completion. The field must have
        // held the focus first, or there would be nothing to leave.
        d.RGPTIPO->findChildren<QRadioButton*>().value(1)->setFocus();
        EXPECT_EQ(d.edt_ChaveAcesso->text(), semExtensao + u".xml"_s);
        // The short name is put back without a change of focus, so the completion checked after
        // the import can only come from the import itself.
        d.edt_ChaveAcesso->setText(semExtensao);
        esperaTela(dialogs, [](Tela& t) {
            EXPECT_EQ(t.L_Documento->text(), u"7301"_s);
            EXPECT_EQ(t.nEspecie, u"CTE"_s);
            // A CT-e chosen by file carries no searched key. In the folder import below, the same
            // member holds the key that was looked for.
            EXPECT_TRUE(t.nChaveAcesso.isEmpty());
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Importa));
        EXPECT_EQ(d.edt_ChaveAcesso->text(), semExtensao + u".xml"_s);

        // A CT-e 2.00 belongs to the older screen.
        esperaTela(dialogs, [](Tela& t) { EXPECT_EQ(t.L_Documento->text(), u"7302"_s); },
                   u"Importação de XML CTe 2.00 e NFe 3.10"_s);
        importa(d, arquivo(u"ctes/cte7302.xml"_s, cte(7302, u"2.00"_s).xml()));

        // A file that is no XML: the reading's own box, then the error goes on.
        dialogs.expectMessageStartingWith(QString());
        // Both elements are left open, so the parser fails at the end of the text.
        importa(d, arquivo(u"ctes/quebrado.xml"_s, "<cteProc><CTe>"));
        // last() may not be called on an empty list, so the test stops here if no record exists.
        ASSERT_FALSE(dialogs.records().isEmpty());
        EXPECT_EQ(dialogs.records().last().caption, u"Erro ao Recuperar XML do Cte! "_s);
        // This read takes the parsing error out of the log. The check at the end of the test then
        // proves that the missing file, which only shows a box, logs nothing.
        const QStringList e = erros();
        ASSERT_EQ(e.size(), 1);
        EXPECT_EQ(dialogs.records().last().text, e.first());

        dialogs.expectMessage(u"Arquivo Inexistente !"_s, ui::Ok, ui::MsgType::Error);
        importa(d, m_pasta.filePath(u"nenhum.xml"_s));
        // The focus returns to the field so that the user can correct the path at once.
        EXPECT_EQ(QApplication::focusWidget(), d.edt_ChaveAcesso);
    });
    EXPECT_TRUE(erros().isEmpty());
}

TEST_F(ImportacaoXmlTest, CTeDaPastaPelaChave)
{
    const QString pasta = m_pasta.filePath(u"entrada"_s);
    // Neither level of this folder exists yet. The import has to create the whole path, and only
    // once the key has been accepted.
    const QString backup = m_pasta.filePath(u"movidos/2026"_s);
    DocumentoFiscalXml primeiro = cte(7401);
    // Both documents start from number 7401. The second one gets 7402 below, so the number on the
    // screen tells which file was read.
    DocumentoFiscalXml segundo = cte(7401);
    // Latin-1 bytes: the move must keep them as they are.
    segundo.com(u"ide/nCT"_s, u"7402"_s).com(u"compl/xObs"_s, u"Ação"_s);
    const QString chave = primeiro.chave();
    arquivo(u"entrada/a_"_s + chave + u".xml"_s, primeiro.xml());
    // The declaration and the bytes change together: "Ação" takes six bytes in UTF-8 and four
    // here, with E7 for ç and E3 for ã. A copy made through text in another encoding would not
    // keep them.
    const QByteArray latino = QByteArray(segundo.xml())
                                  .replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"")
                                  .replace("Ação", "A\xe7\xe3o");
    // The capital extension must count as XML too. Since b_ sorts after a_, this is the file the
    // import has to choose.
    arquivo(u"entrada/b_"_s + chave + u".XML"_s, latino);
    // This name also holds the key and sorts last, so it would win if the extension were not
    // checked.
    arquivo(u"entrada/c_"_s + chave + u".txt"_s, "não é XML");

    ScriptedDialogs dialogs;
    naImportacao(dialogs, [&](TF_Dados_XML_Novo& d) {
        escolhe(d.RGPTIPO, 1);
        escolhe(d.RGTipoImportacao, 1);
        EXPECT_EQ(d.lblComando->text(), u"Caminho"_s);
        EXPECT_TRUE(d.edtChaveAcesso->isVisible());
        EXPECT_TRUE(d.btnImportacaoPasta->isVisible());
        // The folder chooser's answer is scripted before its button is pressed. The same pairing
        // follows for the backup folder.
        dialogs.expectDirectory(pasta);
        ASSERT_TRUE(test::UiDriver::pressButton(d.btnImportacaoPasta));
        dialogs.expectDirectory(backup);
        ASSERT_TRUE(test::UiDriver::pressButton(d.btnCaminhoBackup));
        EXPECT_EQ(d.edt_ChaveAcesso->text(), pasta);

        // Two fields differ by one underscore: edt_ChaveAcesso holds the folder in this mode,
        // while edtChaveAcesso takes the key to search for.
        d.edtChaveAcesso->setText(chave.left(43));
        dialogs.expectMessage(u"Informe uma chave válida! Por favor Verifique!"_s, ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Importa));
        EXPECT_FALSE(QDir(backup).exists()); // refused before the scan

        // This key is well formed but no file name contains it, so the scan runs and finds
        // nothing.
        d.edtChaveAcesso->setText(cte(7499).chave());
        dialogs.expectMessage(u"Arquivo xml não encontrado!"_s, ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Importa));

        d.edtChaveAcesso->setText(chave);
        esperaTela(dialogs, [&](Tela& t) {
            EXPECT_EQ(t.L_Documento->text(), u"7402"_s); // the last by name
            EXPECT_EQ(t.nChaveAcesso, chave);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Importa));
        // The import creates the folder but does not move the file, which is still in its source
        // folder below. The move is a separate step, made by moverXML.
        EXPECT_TRUE(QDir(backup).exists());

        // A backup that cannot take the file leaves the source whole.
        const QString destino = QDir(backup).filePath(u"b_"_s + chave + u".XML"_s);
        // A folder with the file's own name occupies the destination, which makes the move fail
        // whatever the permissions are.
        QDir().mkpath(destino);
        EXPECT_THROW(d.moverXML(), std::runtime_error);
        EXPECT_TRUE(QFile::exists(QDir(pasta).filePath(u"b_"_s + chave + u".XML"_s)));
        QDir(destino).removeRecursively();
        // The second call works with no new import in between, so the failed move must have kept
        // its record of which file to move.
        d.moverXML();
        EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(u"b_"_s + chave + u".XML"_s)));
        QFile movido(destino);
        ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
        // Comparing bytes and not text shows that nothing was re-encoded on the way: a conversion
        // to UTF-8 would turn E7 into C3 A7.
        EXPECT_EQ(movido.readAll(), latino);
        // The other file with the same key was not the one imported, so it stays where it was.
        EXPECT_TRUE(QFile::exists(QDir(pasta).filePath(u"a_"_s + chave + u".xml"_s)));
    });
    EXPECT_TRUE(erros().isEmpty());

    // A new dialog (a new list) reads the preferences back.
    ScriptedDialogs outra;
    naImportacao(outra, [&](TF_Dados_XML_Novo& d) {
        escolhe(d.RGPTIPO, 1);
        escolhe(d.RGTipoImportacao, 1);
        // Both folders survive the first dialog, but the key does not: it belongs to one import
        // and must be given again.
        EXPECT_EQ(d.edt_ChaveAcesso->text(), pasta);
        EXPECT_EQ(d.edtCaminhoBackup->text(), backup);
        EXPECT_TRUE(d.edtChaveAcesso->text().isEmpty());
    });
}

// ---- the loading of the current screen ----

TEST_F(ImportacaoXmlTest, CargaDaTelaAtual)
{
    // This issued note is what the first carried document of the CT-e below refers to. Its series,
    // number and date can reach the screen only by a lookup of the key.
    exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, emitente,"
         " usuario_criacao, data_criacao, chave_acesso, serie, numero_documento, data_emissao) VALUES"
         " (7501, 'A', 1, 301, 0, 'DEMO', TIMESTAMP '2026-12-01 08:30:00', '%1', '2', 88501,"
         " TIMESTAMP '2026-12-01 08:30:00')"_s
             .arg(lista_entrada::chave(7501)));
    DocumentoFiscalXml cte47 = cte(7502);
    DocumentoFiscalXml cteCurto = cte(7503);
    // This identifier is too short to be a prefix and a 44-digit key. It must arrive unchanged,
    // prefix included, instead of being cut.
    cteCurto.com(u"@Id"_s, u"CTe123"_s);
    DocumentoFiscalXml semData = nfe(7504);
    semData.sem(u"ide/dhEmi"_s);
    DocumentoFiscalXml volumes = nfe(7505);
    volumes.novo(u"transp/vol"_s).com(u"esp"_s, u"CAIXA"_s).com(u"pesoL"_s, u"10.000"_s).com(u"pesoB"_s, u"11.000"_s);
    // With two volumes the last one counts. The expected gross weight is 22.000, not the sum of
    // 33.000, and the kind is that of the second volume.
    volumes.novo(u"transp/vol"_s).com(u"esp"_s, u"PALETE"_s).com(u"pesoL"_s, u"20.000"_s).com(u"pesoB"_s, u"22.000"_s);
    DocumentoFiscalXml porCpf = nfe(7506);
    porCpf.emitentePorCpf(kCpfProdutor);
    DocumentoFiscalXml comNotas = cte(7507);
    comNotas.novo(u"infCTeNorm/infDoc/infNFe"_s).com(u"chave"_s, lista_entrada::chave(7501));
    // No note is inserted for this second key, so it covers a carried document that the lookup
    // cannot find.
    comNotas.novo(u"infCTeNorm/infDoc/infNFe"_s).com(u"chave"_s, lista_entrada::chave(7599));

    // NF-e by the key from the manager.
    importaNFe(volumes, [](Tela& t) {
        // For an NF-e the key keeps its "NFe" prefix. The CT-e check further down expects the bare
        // 44 digits instead.
        EXPECT_EQ(t.ChaveAcessoNFe.left(3), u"NFe"_s);
        EXPECT_EQ(t.DataEmissao, u"10/12/2026"_s);
        EXPECT_EQ(t.edt_DataEmi->text(), u"10/12/2026"_s);
        // A date read from the document is locked. Without one, as in the next import, the field
        // stays open for typing.
        EXPECT_FALSE(t.edt_DataEmi->isEnabled());
        EXPECT_EQ(t.EspVol, u"PALETE"_s);
        EXPECT_EQ(t.PesoBruto, u"22.000"_s);
        EXPECT_EQ(t.PesoLiquido, u"20.000"_s);
        // The value 1500.25 has an exact binary form, so comparing doubles for equality is
        // reliable here.
        EXPECT_EQ(t.nValotTotalNF, 1500.25);
        EXPECT_EQ(t.L_Remetente->text(), u"Pecuária Boa Vista"_s);
        EXPECT_EQ(t.codigo_fornecedor, 3001);
        EXPECT_EQ(t.EnquadramentoFornecedorDescricao, u"Simples Nacional"_s);
        EXPECT_EQ(t.NaturezaEstabelecimentoDescricao, u"Nulo"_s);
        EXPECT_EQ(t.UfDestinatario, u"SP"_s);
        EXPECT_TRUE(t.btnPreview->isVisible());
        EXPECT_FALSE(t.grpDocReferenciados->isVisible());
        EXPECT_FALSE(t.pTituloPagar->isVisible());
        EXPECT_TRUE(t.lbPreenchimento->isVisible());
        // The flag is true after a complete load and stays false when the load stops early, as in
        // the last case of this test.
        EXPECT_TRUE(t.Confere);
        EXPECT_EQ(vEspecieXML, u"NFe"_s);
        EXPECT_EQ(t.RxMemoryData->recordCount(), 0);
        EXPECT_EQ(t.RxMemoryData->fieldByName(u"AliquotaPis"_s).displayFormat(), u",00.0000"_s);
    });
    importaNFe(semData, [](Tela& t) {
        // Day, month and year are joined with slashes even when all are empty, which leaves "//".
        // The field on the screen must stay empty instead of showing that text.
        EXPECT_EQ(t.DataEmissao, u"//"_s);
        EXPECT_TRUE(t.edt_DataEmi->text().isEmpty());
        EXPECT_TRUE(t.edt_DataEmi->isEnabled());
        EXPECT_TRUE(t.PesoBruto.isEmpty());
    });
    importaNFe(porCpf, [](Tela& t) {
        // The member takes whichever identification the issuer has. Here it is a CPF, and the
        // supplier must still be found by it.
        EXPECT_EQ(t.CNPJEmitente, kCpfProdutor);
        EXPECT_EQ(t.L_Remetente->text(), u"Sítio do Produtor"_s);
        EXPECT_EQ(t.codigo_fornecedor, 3101);
        EXPECT_EQ(t.NaturezaEstabelecimentoDescricao, u"Fabricante"_s);
    });

    // CT-e from a file.
    auto importaCTe = [this](const DocumentoFiscalXml& d, const std::function<void(Tela&)>& check) {
        // The file name comes from a hash of the content, so the documents imported in this test
        // do not overwrite each other.
        const QString caminho = arquivo(u"cte_"_s + QString::number(qHash(d.xml())) + u".xml"_s, d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            escolhe(dlg.RGPTIPO, 1);
            esperaTela(dialogs, check);
            importa(dlg, caminho);
        });
    };
    importaCTe(cte47, [&](Tela& t) {
        // The identifier has 47 characters, the three of "CTe" and the 44 of the key, and only the
        // key is kept.
        EXPECT_EQ(t.ChaveAcessoNFe, cte47.chave());
        EXPECT_EQ(t.Especie, u"57"_s);
        EXPECT_EQ(t.ValorTotal, u"320.00"_s);
        // A CT-e sets the weight to "0", while an NF-e without volumes leaves it empty.
        EXPECT_EQ(t.PesoBruto, u"0"_s);
        EXPECT_FALSE(t.btnPreview->isVisible());
        EXPECT_TRUE(t.grpDocReferenciados->isVisible());
        EXPECT_TRUE(t.pTituloPagar->isVisible());
        EXPECT_EQ(vEspecieXML, u"CTe"_s);
    });
    importaCTe(cteCurto, [](Tela& t) { EXPECT_EQ(t.ChaveAcessoNFe, u"CTe123"_s); });
    importaCTe(comNotas, [](Tela& t) {
        db::MemTable& r = *t.RxMemoryDocRelacionados;
        ASSERT_EQ(r.recordCount(), 2);
        // Field values are those of the current row, so the cursor is placed on the first row and
        // then advanced for the second.
        r.first();
        EXPECT_EQ(r.fieldByName(u"chaveacesso"_s).asString(), lista_entrada::chave(7501));
        EXPECT_EQ(r.fieldByName(u"DataEmissao"_s).asString(), u"01/12/2026"_s);
        EXPECT_EQ(r.fieldByName(u"serie"_s).asString(), u"2"_s);
        EXPECT_EQ(r.fieldByName(u"Nota"_s).asFloat(), 88501);
        EXPECT_EQ(r.fieldByName(u"especie"_s).asString(), u"NFe"_s);
        EXPECT_EQ(r.fieldByName(u"Mod"_s).asString(), u"NFe"_s);
        r.next();
        // An unknown document is still listed, with its key alone, so the user sees everything the
        // CT-e carries.
        EXPECT_EQ(r.fieldByName(u"chaveacesso"_s).asString(), lista_entrada::chave(7599));
        EXPECT_TRUE(r.fieldByName(u"DataEmissao"_s).asString().isEmpty());
        EXPECT_TRUE(r.fieldByName(u"serie"_s).asString().isEmpty());
        // The number must be null, not zero, which could be mistaken for a real value.
        EXPECT_TRUE(r.fieldByName(u"Nota"_s).isNull());
    });
    // This check has to come before the next import, which logs an error on purpose.
    EXPECT_TRUE(erros().isEmpty());

    // A CT-e issuer who is no entity: the header read so far stays, nothing else.
    DocumentoFiscalXml estranho = cte(7508);
    estranho.com(u"emit/CNPJ"_s, test::cnpjDe(u"202020200001"_s));
    // The CT-e is given a carried document that the lookup would find. Zero rows below therefore
    // mean that loading stopped at the issuer, not that there was nothing to load.
    estranho.novo(u"infCTeNorm/infDoc/infNFe"_s).com(u"chave"_s, lista_entrada::chave(7501));
    importaCTe(estranho, [](Tela& t) {
        EXPECT_EQ(t.NumeroNota, u"7508"_s);
        EXPECT_EQ(t.RxMemoryDocRelacionados->recordCount(), 0);
        EXPECT_EQ(t.RxMTitulos->recordCount(), 0);
        EXPECT_FALSE(t.Confere);
    });
    EXPECT_EQ(erros(), QStringList{u"Entidade não cadastrada"_s});
}

TEST_F(ImportacaoXmlTest, ExigenciasDaCategoria)
{
    // Each row names a category, the three flags it must set and the one box it must leave
    // visible. The last row is the plain case, where no flag is set.
    const struct {
        double categoria;
        int boletim, contrato, animais;
        const char* caixaVisivel;
    } casos[] = {{3101, 0, 0, 1, "GBOrdemCompraAnimais"},
                 {3102, 0, 0, 1, "GBOrdemCompraAnimais"},
                 {3103, 0, 1, 0, "GBContratoDespesa"},
                 {3001, 0, 0, 0, "GBOrdemCompra"}};
    importaNFe(nfe(7601), [&](Tela& t) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.categoria);
            // The query is closed before its parameter changes and then opened again, so the new
            // category is really fetched.
            t.q_CategoriaEntrada->close();
            t.q_CategoriaEntrada->paramByName(u"SEQUENCIAL_CATEGORIA"_s).setAsFloat(c.categoria);
            t.q_CategoriaEntrada->open();
            // Clearing comes before loading so that nothing is left from the category before: 3103
            // sets the contract flag, and 3001 right after it must show 0.
            t.limpaParametrosCategoria();
            t.carregaParametrosCategoria();
            EXPECT_EQ(t.solicita_boletim_ocorrencia, c.boletim);
            EXPECT_EQ(t.contrato_despesa, c.contrato);
            EXPECT_EQ(t.ordem_compra_animais, c.animais);
            QStringList visiveis;
            // All five boxes are examined, so an extra visible one fails as surely as a missing
            // one. A Qt widget counts as visible only while its window is shown, which is why this
            // runs inside the open screen.
            for (QGroupBox* g : {t.GBOrdemCompra, t.GBOrdemCompraAnimais, t.GBContratoDespesa, t.GBBoletimOcorrencia,
                                 t.GBRegraFinanceira})
                if (g->isVisible())
                    visiveis << g->objectName();
            EXPECT_EQ(visiveis, QStringList{QLatin1String(c.caixaVisivel)});
        }
    });
    EXPECT_TRUE(erros().isEmpty());
}

// The Multi CT-e imports drive the screen without showing it.
TEST_F(ImportacaoXmlTest, ImportacaoSemUsuarioNaoAbreDialogo)
{
    // No list is opened in this test, so the company has to be set on the connection by hand.
    naConexao(u"SELECT korva.pkg_korva__set_empresa(301)"_s);
    ZAVede(nullptr, host(), nullptr);
    ScriptedDialogs dialogs;
    QWidget dono;
    DocumentoFiscalXml d = cte(7701);
    d.novo(u"infCTeNorm/infDoc/infNFe"_s).com(u"chave"_s, lista_entrada::chave(7599));
    auto* tela = new Tela(&dono);
    // These members are filled directly because no import dialog runs first to supply them. They
    // must be set before the document is processed.
    tela->CodigoEmpresa = 301;
    tela->UfEmpresa = u"SP"_s;
    tela->nChaveAcesso = d.chave();
    tela->nEspecie = u"CTE"_s;
    // The unattended mode lives in a shared object, not in the screen. It is switched on before
    // any step that could open a dialog, and off again at the end so that it does not reach other
    // code.
    ImportacaoNotaEntrada::atual().vImportacaoAutomatica = true;
    // The document is made inactive before its text is replaced, and ExecutaWS then works on the
    // new text.
    tela->XMLDocument1.ativo = false;
    tela->XMLDocument1.texto = QString::fromUtf8(d.xml());
    tela->ExecutaWS(u"CTE"_s);
    tela->HabilitaDesabilitaImpostoEntradaAutomatico();
    tela->CarregaDadosNotaFiscal();
    tela->edt_DataEmi->setText(u"11/12/2026"_s);
    tela->edt_Data->setText(u"16/12/2026"_s);
    tela->edt_CategoriaEntrada->setText(u"3001"_s);
    // The exit maps the CT-e's freight; the save comes with its own work.
    tela->edt_CategoriaEntradaExit(tela->edt_CategoriaEntrada);
    // The test stops here without a row, since the next check reads a field of the current one.
    ASSERT_EQ(tela->RxMemoryData->recordCount(), 1);
    EXPECT_EQ(tela->RxMemoryData->fieldByName(u"ProdutoDescricao"_s).asString(), u"FRETE"_s);
    tela->ReduvIzo_CONTA = 1;
    tela->ReduvIzo_OBJETO_CUSTO = 2;
    // The save runs unattended: its refusal of the unmapped freight row is
    // the driver's exception, nothing is written and no dialog opens.
    try {
        tela->B_GravaClick(tela->B_Grava);
        // Reaching this line means the save accepted the row, so the test fails explicitly instead
        // of passing for want of an exception.
        ADD_FAILURE() << "the freight row without a material was saved";
    } catch (const Exception& e) {
        // The text is compared in full, including the empty place between the two dashes after the
        // note's number.
        EXPECT_EQ(e.Message(), u"Erro ao importar nota 7701 -  - Existe campo Para do produto que deve ser informado."_s);
    }
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '%1'"_s.arg(d.chave())),
              u"0"_s);
    // A refused save must leave the unattended mode on, because it is the driver that decides when
    // the run ends.
    EXPECT_TRUE(ImportacaoNotaEntrada::atual().vImportacaoAutomatica);
    EXPECT_EQ(tela->CNPJEmitente, kCnpjFornecedor);
    EXPECT_EQ(tela->L_Documento->text(), u"7701"_s);
    // The carried document is listed although no note exists for its key, just as on the visible
    // screen.
    EXPECT_EQ(tela->RxMemoryDocRelacionados->recordCount(), 1);
    EXPECT_FALSE(tela->isVisible());
    // The screen is a child of dono. Deleting it first detaches it from its parent, so it is not
    // destroyed again when dono goes out of scope.
    delete tela;
    ImportacaoNotaEntrada::atual().vImportacaoAutomatica = false;
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST(RetornoManagerXml, TextosRetirados)
{
    EXPECT_EQ(xml_import::RetiraCaracteres(u"Ação"_s), u"Acao"_s);
    // Outer spaces are dropped and the percent sign becomes the letter e, so " 50% " gives "50e".
    EXPECT_EQ(xml_import::RetiraCaracteres(u" 50% "_s), u"50e"_s);
    // There is no declaration, and E7 E3 is not valid UTF-8, so the bytes are read as Latin-1,
    // where they are ç and ã.
    EXPECT_EQ(xml_import::TextoArquivoXml(QByteArray("<a>A\xe7\xe3o</a>")), u"<a>Ação</a>"_s);
    // The three leading bytes are the UTF-8 byte order mark. It must not remain as a character in
    // front of the first tag.
    EXPECT_EQ(xml_import::TextoArquivoXml(QByteArray("\xEF\xBB\xBF<a>Ação</a>")), u"<a>Ação</a>"_s);
    // Under ISO-8859-1 the byte 80 is the control character U+0080, not the euro sign it stands
    // for in Windows-1252. The declaration itself stays in the text.
    EXPECT_EQ(xml_import::TextoArquivoXml(QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\x80</a>")),
              u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\u0080</a>"_s);
}

} // namespace
} // namespace korva::importacao_xml_teste
