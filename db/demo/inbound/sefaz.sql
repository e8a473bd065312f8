-- ---- The typed key of an inbound NF-e checked at SEFAZ ----
-- Company 3 checks the key of a new NF-e typed by hand (model 55, categories
-- 9301 to 9304): the demo's XML storage (started by scripts/run beside the
-- document manager, its address in the settings' [armazenamento_xml]) holds
-- two NF-e addressed to it, one authorised and one cancelled; a third is
-- fetched by the manager's DF-e synchronisation (korva --demo writes the
-- manager's port into xml_porta). The keys are in the README.
UPDATE korva_nfe.parametros
   SET xml_host = 'http://127.0.0.1', xml_porta = 18090, xml_grupo = 'demo', xml_usuario = 'demo', xml_senha = 'demo'
 WHERE codigo_empresa = 3;
UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 3;
