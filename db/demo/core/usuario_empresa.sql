-- The demo users work in every company of the demo (the invoicing screen's
-- company box lists them); a user without rows would see the session's alone.
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
SELECT u.usuario, e.codigo_empresa
  FROM korva_fis.empresa e
 CROSS JOIN (VALUES ('DEMO'), ('SUPERVISOR')) u(usuario)
ON CONFLICT DO NOTHING;
