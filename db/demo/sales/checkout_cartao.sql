-- The card checkout of company 4 ("Cartão Checkout", species 5): its API at
-- the demo's local checkout (korva --demo writes the port it listens on) and
-- the nine resources the orders' card operations use. The card order 25941
-- has its link made (the checkout knows it) and no payment yet; closing the
-- open 25945 asks the checkout for a new link and records it in the order's
-- history ("Histórico" on the header's payment panel).
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (90, 'Cielo Checkout', 'http://127.0.0.1:0/api', 'demo-loja', 'demo-checkout')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          codigo_empresa)
VALUES (901, 90, 'Token', 'public/v2/token', 4),
       (902, 90, 'CriarLinkPagamento', 'public/v1/products', 4),
       (903, 90, 'AtualizarLinkPagamento', 'public/v1/products', 4),
       (904, 90, 'ConsultarLinkPagamento', 'public/v1/products', 4),
       (905, 90, 'ExcluirLinkPagamento', 'public/v1/products', 4),
       (906, 90, 'ConsultarPagamentoIDLink', 'public/v1/products', 4),
       (907, 90, 'ConsultarPagamentoCheckoutOrderNumber', 'public/v2/orders', 4),
       (908, 90, 'CapturarTransacao', 'public/v2/orders', 4),
       (909, 90, 'CancelarTransacao', 'public/v2/orders', 4)
ON CONFLICT DO NOTHING;
UPDATE korva_fin.especie_cobranca SET id_integracao_api = 90 WHERE id_especie_cobranca = 5;

-- 25941's link as the checkout gave it.
INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
                                                  data_evento, vigencia_autorizacao, valor, status, link_preautorizacao)
SELECT nextval('korva_ven.sq_historico_transacao_cartao'), 5941, 'A', c.dia + interval '8 hours',
       c.dia + interval '8 hours', c.dia + interval '15 days', 302.50, 1, 'https://cielolink.com.br/25941'
  FROM korva.demo_carga c;

-- The response codes the history explains.
INSERT INTO korva_ven.motivo_autorizacao_pagamento (codigo_resposta, significado)
VALUES ('00', 'Transação autorizada com sucesso.'), ('05', 'Não autorizada. Entre em contato com o banco emissor.'),
       ('57', 'Cartão expirado. Entre em contato com o banco emissor.')
ON CONFLICT DO NOTHING;
