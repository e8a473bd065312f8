-- The invoices of company 3 awaiting the purchasing console's analysis were
-- sent from "Divergências" (their situation before it kept); 4004 and 4002
-- each have a price divergence listed for the console.
UPDATE korva_mat.nota_entrada SET situacao_anterior = 'D'
 WHERE codigo_empresa = 3 AND situacao = 'O' AND sequencial_nota_entrada BETWEEN 9301 AND 9332;
INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, descricao,
                                                valor_a, valor_b, tipo, situacao)
VALUES (nextval('korva_mat.sq_nota_entrada_divergencia'), 9304, 'Preço diferente da ordem', '52', '50', 'A', 'P'),
       (nextval('korva_mat.sq_nota_entrada_divergencia'), 9302, 'Preço diferente da ordem', '31', '30', 'A', 'P');
