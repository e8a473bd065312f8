-- The payable titles' files (korva --tela titulos-pagar): NF-55120/1 keeps
-- the supplier's contract ("Anexos"), and its inbound invoice 55120 its own
-- DANFE, listed with the title's file by the invoice's " &Anexos".
INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
VALUES (96951, 96001, 'Contrato de fornecimento de gado, safra 2026/2027', 'contrato_fornecimento.txt',
        convert_to(E'CONTRATO DE FORNECIMENTO\nFornecedor e frigorífico acertam a entrega de 120 cabeças por mês,\n'
                   'pagamento em 30 dias da nota de entrada.\n', 'UTF8'));
INSERT INTO korva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo)
VALUES (96951, 9691, 'DANFE da nota 55120', 'danfe_55120.txt',
        convert_to(E'DANFE - NOTA FISCAL DE ENTRADA 55120, SÉRIE 1\nValor total: R$ 12.000,00\n', 'UTF8'));
SELECT setval('korva_fin.sq_titulo_pagar_anexos', 96960);
